#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <algorithm>
#include <filesystem>

#include "archive/FileAggiornamento.h"
#include "archive/db/ScaricoAggiornamento.h"
#include "archive/db/ScaricoStorico.h"
#include "core/db/Sessione.h"
#include "support/ServerHttp.h"
#include "support/Supporto.h"
#include "support/SupportoQt.h"

using namespace quorvane;
using test::qpath;

namespace {

QUrl url(const test::ServerHttp& server) {
    return urlFileAggiornamento(QString::fromStdString(server.indirizzo()));
}

// Two lines of an update file ending in a line break, as a server may well publish it.
std::string fileAggiornamento() {
    RigaArchivio r;
    r.data = "03/01/2023";
    for (auto& ruota : r.ruote) ruota = "01-02-03-04-05";
    std::string testo = rigaFileAggiornamento(r) + "\r\n";
    r.data = "05/01/2023";
    return testo + rigaFileAggiornamento(r) + "\r\n";
}

// A certificate for 127.0.0.1 that signs itself, valid until 2126, and its key: a site that no
// authority vouches for.
const char CertificatoProprio[] = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUCcMTdQehwZSRLfIZ64Th9dYogxIwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMDA4MzA1MloYDzIxMjYxMTE2
MDgzMDUyWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASVH6u79+X+MAaT1Z58TsmLZsfG0zvEuKO33sFTNaBO13Remb1Bmw3D
I6BT6gH8qObejqoP9ANRootNTIJCO/XRo2QwYjAdBgNVHQ4EFgQUJEYbncUE6fFm
xGdfF/S8UGM4OQIwHwYDVR0jBBgwFoAUJEYbncUE6fFmxGdfF/S8UGM4OQIwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQDaI2oiOmOfiD5BOTyX4US7n6NjBNxcqUyt1tzPhtlABwIhAKjynbyAYpuIHvLG
NcPYf1TBgQta4b51+ZygiF9vn/v4
-----END CERTIFICATE-----
)";
const char ChiavePropria[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgpPuOwnnUlDuurrkW
R+u7218Zzc7L+39sSs7aEGfo6+ChRANCAASVH6u79+X+MAaT1Z58TsmLZsfG0zvE
uKO33sFTNaBO13Remb1Bmw3DI6BT6gH8qObejqoP9ANRootNTIJCO/XR
-----END PRIVATE KEY-----
)";

class Scarico : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
    QString copia = qpath(cartella / "Estr_Agg.txt");
    QString errore;
};

}  // namespace

TEST(IndirizzoAggiornamenti, PercorsoDelFileESoloHttp) {
    EXPECT_EQ(urlFileAggiornamento("http://127.0.0.1:8080/").toString(),
              "http://127.0.0.1:8080/archiviomarvesta/archiviomarvesta2023.txt");
    EXPECT_EQ(urlFileAggiornamento(" https://esempio.it ").toString(),
              "https://esempio.it/archiviomarvesta/archiviomarvesta2023.txt");
    for (const char* cattivo : {"file:///etc", "ftp://esempio.it", "esempio.it", "", "http://"})
        EXPECT_TRUE(urlFileAggiornamento(cattivo).isEmpty()) << cattivo;
    QString errore;
    EXPECT_FALSE(scaricaAggiornamento("file:///etc", "/tmp/mai-scritto", &errore));
    EXPECT_TRUE(errore.contains("IndirizzoAggiornamenti")) << errore.toStdString();
}

TEST(IndirizzoAggiornamenti, RigaAggiuntaAiDatabaseDiPrima) {
    test::CartellaTemporanea cartella;
    const QString dati = qpath(cartella / "dati");
    QString errore;
    {
        auto s = Sessione::avvia(dati, Data{1939, 2, 1}, &errore);
        ASSERT_TRUE(s) << errore.toStdString();
        EXPECT_EQ(s->programma().parametro(Parametri::IndirizzoAggiornamenti), IndirizzoAggiornamentiPredefinito);
        QSqlQuery q(s->programma().db());
        ASSERT_TRUE(
            q.exec("DELETE FROM ParametriProgramma WHERE Parametro IN ('IndirizzoAggiornamenti', "
                   "'IndirizzoArchivioUfficiale')"));
        EXPECT_EQ(indirizzoAggiornamenti(s->programma()), IndirizzoAggiornamentiPredefinito);
        EXPECT_EQ(indirizzoArchivioUfficiale(s->programma()), IndirizzoArchivioUfficialePredefinito);
    }
    {
        auto s = Sessione::avvia(dati, Data{1939, 2, 1}, &errore);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->programma().parametro("indirizzoaggiornamenti"), IndirizzoAggiornamentiPredefinito);
        EXPECT_EQ(s->programma().parametro(Parametri::IndirizzoArchivioUfficiale),
                  IndirizzoArchivioUfficialePredefinito);
        EXPECT_TRUE(s->programma().impostaParametro(Parametri::IndirizzoAggiornamenti, "http://127.0.0.1:9"));
    }
    auto s = Sessione::avvia(dati, Data{1939, 2, 1}, &errore);
    ASSERT_TRUE(s);
    EXPECT_EQ(indirizzoAggiornamenti(s->programma()), "http://127.0.0.1:9");  // a value of the user's stays
}

TEST_F(Scarico, LaCopiaGuadagnaUnaRigaVuotaCheIlCaricamentoTogli) {
    test::ServerHttp server({.corpo = fileAggiornamento()});
    std::vector<std::pair<qint64, qint64>> avanzamento;
    ASSERT_TRUE(scaricaAggiornamento(QString::fromStdString(server.indirizzo()), copia, &errore,
                                     [&](qint64 r, qint64 t) { avanzamento.emplace_back(r, t); }))
        << errore.toStdString();
    EXPECT_EQ(server.richieste(), std::vector<std::string>{"/archiviomarvesta/archiviomarvesta2023.txt"});
    EXPECT_EQ(test::leggiFile(cartella / "Estr_Agg.txt"), fileAggiornamento() + "\r\n");
    ASSERT_FALSE(avanzamento.empty());
    EXPECT_EQ(avanzamento.back().first, static_cast<qint64>(fileAggiornamento().size()));

    auto righe = leggiCopiaAggiornamento(copia);
    ASSERT_TRUE(std::holds_alternative<std::vector<RigaAggiornamento>>(righe));
    const auto& lette = std::get<std::vector<RigaAggiornamento>>(righe);
    ASSERT_EQ(lette.size(), 2u);
    EXPECT_EQ(lette[1].data, "05/01/2023");

    // No first-line test on a downloaded copy: a whole line without the final "pr" still loads.
    test::ServerHttp diversa({.corpo = fileAggiornamento().substr(0, LunghezzaRigaAggiornamento - 2)});
    ASSERT_TRUE(scaricaAggiornamento(QString::fromStdString(diversa.indirizzo()), copia, &errore))
        << errore.toStdString();
    auto corta = leggiCopiaAggiornamento(copia);
    ASSERT_TRUE(std::holds_alternative<std::vector<RigaAggiornamento>>(corta));
    EXPECT_EQ(std::get<std::vector<RigaAggiornamento>>(corta).size(), 1u);
}

TEST_F(Scarico, CioCheNonEUnFileDiAggiornamentoNonSostituisceLaCopia) {
    test::scriviFile(cartella / "Estr_Agg.txt", fileAggiornamento());
    const std::pair<std::string, const char*> cattivi[] = {
        {"<!DOCTYPE html>\n<html><body>Pagina non trovata</body></html>\n", "la riga 1 (\"<!DOCTYPE html>\")"},
        {fileAggiornamento().substr(0, fileAggiornamento().size() - 20), "il file è arrivato tagliato"},
        {std::string("PK\x03\x04\x14\0\0\0", 8), "è un archivio zip"},
    };
    for (const auto& [corpo, motivo] : cattivi) {
        test::ServerHttp server({.corpo = corpo});
        EXPECT_FALSE(scaricaAggiornamento(QString::fromStdString(server.indirizzo()), copia, &errore)) << motivo;
        EXPECT_TRUE(errore.contains(QString::fromUtf8(motivo)) && errore.contains("resta com'era"))
            << errore.toStdString();
    }
    EXPECT_EQ(test::leggiFile(cartella / "Estr_Agg.txt"), fileAggiornamento());
}

TEST_F(Scarico, UnaRispostaSenzaFineSiFermaAlLimite) {
    // Bytes counted as they arrive: not one past the limit reaches the file.
    test::ServerHttp server({.corpo = std::string(10000, '7'), .senzaFine = true});
    qint64 massimo = 0;
    const auto conta = [&massimo](qint64 ricevuti, qint64) { massimo = std::max(massimo, ricevuti); };
    EXPECT_FALSE(scaricaFile(url(server), copia, &errore, conta, {60000, 100000}));
    EXPECT_TRUE(errore.contains("supera il limite")) << errore.toStdString();
    EXPECT_GT(massimo, 0);
    EXPECT_LE(massimo, 100000);
    EXPECT_FALSE(std::filesystem::exists(cartella / "Estr_Agg.txt"));

    // The headers, then nothing: the site answered, the transfer stalled.
    test::ServerHttp fermo({.corpo = "", .conLunghezza = false, .lento = true});
    EXPECT_FALSE(scaricaFile(url(fermo), copia, &errore, {}, {300, 1000}));
    EXPECT_TRUE(errore.contains("il sito ha risposto, poi si è fermato dopo 0 byte")) << errore.toStdString();
}

TEST_F(Scarico, UnDownloadFallitoLasciaLaCopiaPrecedente) {
    test::scriviFile(cartella / "Estr_Agg.txt", "copia precedente");
    {
        test::ServerHttp server({.stato = 404, .corpo = "non c'è"});
        EXPECT_FALSE(scaricaFile(url(server), copia, &errore));
        EXPECT_TRUE(errore.contains("404")) << errore.toStdString();
    }
    {
        // Declared too large: refused before the body.
        test::ServerHttp server({.corpo = std::string(5000, 'x')});
        EXPECT_FALSE(scaricaFile(url(server), copia, &errore, {}, {20000, 1000}));
        EXPECT_TRUE(errore.contains("limite")) << errore.toStdString();
    }
    {
        // Undeclared and too large: stopped while it arrives.
        test::ServerHttp server({.corpo = std::string(64 * 1024, 'x'), .conLunghezza = false});
        EXPECT_FALSE(scaricaFile(url(server), copia, &errore, {}, {20000, 1000}));
        EXPECT_TRUE(errore.contains("limite")) << errore.toStdString();
    }
    // Each fault named for what it is, never as the status of the last reply.
    const std::pair<test::RispostaHttp, const char*> guasti[] = {
        {{.silenzio = true}, "Il sito non ha risposto entro"},
        {{.corpo = "03/01/2023 BA", .lento = true}, "non si è concluso entro"},
        {{.corpo = "03/01/2023 BA", .interrotto = true}, "il trasferimento si è interrotto dopo 6 byte"},
        {{.corpo = ""}, "il sito ha inviato un file vuoto"},
        {{.stato = 302, .rinvio = "ftp://127.0.0.1/agg.txt"},
         "\"ftp://127.0.0.1/agg.txt\", che non è un indirizzo http"},
        {{.stato = 302, .rinvio = "/archiviomarvesta/archiviomarvesta2023.txt"}, "più di 10 volte: rinvio rifiutato"},
    };
    for (const auto& [risposta, motivo] : guasti) {
        test::ServerHttp server(risposta);
        EXPECT_FALSE(scaricaFile(url(server), copia, &errore, {}, {300, 1000}));
        EXPECT_TRUE(errore.contains(QString::fromUtf8(motivo))) << errore.toStdString();
    }
    EXPECT_EQ(test::leggiFile(cartella / "Estr_Agg.txt"), "copia precedente");

    // A folder that cannot hold the copy.
    test::ServerHttp server({.corpo = "x"});
    EXPECT_FALSE(scaricaFile(url(server), qpath(cartella / "manca" / "Estr_Agg.txt"), &errore));
    EXPECT_TRUE(errore.contains("Impossibile scrivere")) << errore.toStdString();
}

// An https site whose certificate no authority signed: nothing is written, and the player reads
// why in Italian, not the TLS library's English.
TEST_F(Scarico, UnCertificatoNonFidatoSiDiceInItaliano) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(CertificatoProprio)));
    tls.setPrivateKey(QSslKey(QByteArray(ChiavePropria), QSsl::Ec));
    QSslServer sito;
    sito.setSslConfiguration(tls);
    ASSERT_TRUE(sito.listen(QHostAddress::LocalHost));
    test::scriviFile(cartella / "Estr_Agg.txt", "copia precedente");
    const QUrl indirizzo(QStringLiteral("https://127.0.0.1:%1/agg.txt").arg(sito.serverPort()));
    EXPECT_FALSE(scaricaFile(indirizzo, copia, &errore, {}, {10000, 1000}));
    EXPECT_TRUE(
        errore.contains("la connessione sicura (https) con il sito non è riuscita: il certificato del sito non "
                        "viene da un'autorità di cui il sistema si fida"))
        << errore.toStdString();
    EXPECT_EQ(test::leggiFile(cartella / "Estr_Agg.txt"), "copia precedente");
}
