// Paced sending against the bare thing, in one run: 1,000 personalised
// messages sent as a series (pacing at its minimum) through the sending
// thread and its one connection to a local aiosmtpd server, against a bare
// libcurl loop on one easy handle sending the same 1,000 messages, already
// built, to the same server.
#include "BenchRatio.h"

#include "../tests/common/ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/schema/SeedTiposEmail.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mail/ComposicaoDeEmail.h"
#include "mail/MensagemMime.h"
#include "mail/RemessaDeEmails.h"
#include "mail/dtmEmails.h"

#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <cstring>

namespace {

// Both benchmarks loop on this count, so the series and the bare loop send the same number of
// messages; the 1,000 in main's label is plain text and has to change with it.
constexpr int kMensagens = 1000;

// Members are destroyed in reverse order, so the server process goes before the two folders it was
// started beside are removed.
struct Ambiente
{
    QTemporaryDir pasta;
    QTemporaryDir caixa;
    QProcess servidor;
    int porta = 0;
    QString banco;
};

// Null until prepara makes it; main tests it before stopping the server, and the benchmarks use it
// without a test.
Ambiente *g = nullptr;

// Builds the database and starts the server. A false return means that no line came from the
// server within 15 seconds, or that the line was not a positive number; g is set by then, so main
// still cleans up.
bool prepara()
{
    g = new Ambiente;
    g->banco = g->pasta.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(g->banco);
    JetConnection db;
    db.Open(g->banco);
    JetTransaction::Run(db, [&db] {
        ReferenceTables::Create(db, {"Participantes", "TipoEmail", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento"});
        for (const QString &insert : SeedTiposEmail::Statements())
            db.Execute(insert);
        // The subject and the body both carry the recipient's placeholder, so every message has a
        // text of its own. destinatarios() finds this row again by the name 'Aviso'.
        db.Execute(QStringLiteral("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) VALUES ('Aviso', "
                                  "'Reunião de ministério, <NomeDoDestinatario>', 'Olá, <NomeDoDestinatario>!\nA reunião "
                                  "de ministério será no sábado, às 19h, no salão. Contamos com você.\nAté lá.', 'N')"));
    });
    g->servidor.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUORVELLE_BENCH_SMTP), g->caixa.path()});
    if (!g->servidor.waitForReadyRead(15000))
        return false;
    // The server's first line of output is its port: "8025\n" is trimmed and read as 8025. A text
    // that is no number reads as 0, which the next line turns into a failure.
    g->porta = QString::fromLatin1(g->servidor.readLine()).trimmed().toInt();
    return g->porta > 0;
}

ConexaoSmtp::Conta conta()
{
    ConexaoSmtp::Conta a;
    a.servidor = QStringLiteral("127.0.0.1");
    a.porta = g->porta;
    return a;
}

// The later members are built on references to the earlier ones, so their order matters:
// composicao is destroyed before emails, emails before sessao, and the connection after them.
struct Composicao
{
    Composicao()
    {
        db.Open(g->banco);
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, "admin", "Administrador"},
                                           std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true));
        // The callback is empty: it shows nothing and does not run the function handed to it.
        emails = std::make_unique<TdmEmails>(*sessao, [](const QString &, const QString &, const std::function<void()> &) {});
        emails->AbreTipos();
        composicao = std::make_unique<ComposicaoDeEmail>(*emails, db, settings, messages, relogio);
    }
    // Starts a new e-mail and fills it with pessoa0 to pessoa999, each address different. The
    // series leaves the list empty, so this runs again before each repetition.
    void destinatarios()
    {
        composicao->NovoEmail();
        composicao->EscolheTipo(db.Scalar(QStringLiteral("SELECT Codigo FROM TipoEmail WHERE Nome = 'Aviso'")).toInt());
        for (int i = 0; i < kMensagens; ++i) {
            ComposicaoDeEmail::Destinatario d;
            d.nome = QStringLiteral("Irmão número %1").arg(i);
            composicao->IncluiDestinatario(d, QStringLiteral("pessoa%1@exemplo.org").arg(i));
        }
    }
    JetConnection db;
    ScriptedMessageService messages;
    TMainSettings settings;
    FixedClock relogio;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<TdmEmails> emails;
    std::unique_ptr<ComposicaoDeEmail> composicao;
};

void BM_SeriePelaRemessa(benchmark::State &state)
{
    Composicao c;
    for (auto _ : state) {
        // Filling the list and setting up the sender stay out of the time; the clock covers
        // EnviaTodos, the wait for the end of the series and the destruction of remessa.
        state.PauseTiming();
        c.destinatarios();
        RemessaDeEmails remessa(*c.composicao, c.emails->cdsArquivosDoParticipante(), c.db, c.relogio);
        remessa.SetConta(conta(), QStringLiteral("secretaria@igreja.org"), QStringLiteral("Secretaria"));
        remessa.SetIntervalo(0);
        QEventLoop espera;
        // Connected before the sending starts, so the end of the series cannot be missed. The
        // signal has to be delivered while exec() runs, since a quit() made before exec() has no
        // effect.
        QObject::connect(&remessa, &RemessaDeEmails::SerieTerminou, &espera, &QEventLoop::quit);
        state.ResumeTiming();
        remessa.EnviaTodos(0);
        espera.exec();
        // A recipient left in the list counts as unsent, even when no failure was recorded.
        if (!remessa.Falhas().isEmpty() || !c.composicao->Destinatarios().isEmpty())
            state.SkipWithError("mensagens não enviadas");
    }
}

// A reading position in one message. It points to the bytes without owning them, so the message
// must outlive the transfer.
struct Leitura
{
    const QByteArray *dados;
    qsizetype posicao;
};

// libcurl's read callback: copies what fits and moves the position on. With room for 65,536 bytes,
// a message of 70,000 gives 65,536, then 4,464, then 0, which libcurl takes as the end of the
// data.
size_t le(char *destino, size_t tamanho, size_t quantos, void *usuario)
{
    auto *l = static_cast<Leitura *>(usuario);
    const size_t n = std::min(size_t(l->dados->size() - l->posicao), tamanho * quantos);
    std::memcpy(destino, l->dados->constData() + l->posicao, n);
    l->posicao += qsizetype(n);
    return n;
}

void BM_LacoBareDeLibcurl(benchmark::State &state)
{
    // The same messages, built beforehand.
    Composicao c;
    c.destinatarios();
    QVector<QByteArray> mensagens;
    QStringList enderecos;
    for (int i = 0; i < kMensagens; ++i) {
        // Gives the subject and body for recipient i with the placeholders replaced; the message
        // built from them goes to that same recipient.
        const auto texto = c.composicao->SubstituiVariaveis(i);
        MensagemMime m;
        m.enderecoOrigem = QStringLiteral("secretaria@igreja.org");
        m.nomeOrigem = QStringLiteral("Secretaria");
        m.para = {c.composicao->Destinatarios().at(i).email};
        m.assunto = texto.assunto;
        m.corpo = texto.corpo;
        QByteArray bytes;
        QString erro;
        m.Monta(c.relogio.Now(), bytes, erro);
        mensagens << bytes;
        enderecos << c.composicao->Destinatarios().at(i).email;
    }
    const QByteArray url = QStringLiteral("smtp://127.0.0.1:%1").arg(g->porta).toUtf8();
    for (auto _ : state) {
        // One handle serves the whole loop, so libcurl can keep its connection from one message to
        // the next. Opening and closing it are inside the time.
        CURL *curl = curl_easy_init();
        for (int i = 0; i < kMensagens; ++i) {
            const QByteArray para = '<' + enderecos.at(i).toUtf8() + '>';
            curl_slist *rcpt = curl_slist_append(nullptr, para.constData());
            Leitura leitura{&mensagens.at(i), 0};
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<secretaria@igreja.org>");
            curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
            curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, le);
            curl_easy_setopt(curl, CURLOPT_READDATA, &leitura);
            // The option is read as a curl_off_t from a variable argument list, so the cast is
            // needed for the right width.
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(mensagens.at(i).size()));
            if (curl_easy_perform(curl) != CURLE_OK)
                state.SkipWithError("envio falhou");
            // libcurl keeps the pointer to this list without copying it, so it is freed after the
            // transfer; the next turn sets a new list before the handle is used again.
            curl_slist_free_all(rcpt);
        }
        curl_easy_cleanup(curl);
    }
}

// Wall-clock time: the sending happens in its own thread.
BENCHMARK(BM_SeriePelaRemessa)->Apply(BenchRatio::OnceInMilliseconds)->UseRealTime();
// The bare loop also spends time waiting for the server's answers, which CPU time would leave out.
BENCHMARK(BM_LacoBareDeLibcurl)->Apply(BenchRatio::OnceInMilliseconds)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const int saida = BenchRatio::Run(
        argc, argv, prepara,
        {{"1,000 messages to a local SMTP server, pacing at its minimum", "BM_SeriePelaRemessa", "BM_LacoBareDeLibcurl",
          "the same messages, built beforehand, sent by a bare libcurl loop on one easy handle", 1.3, "ms",
          true}});
    // Closing the server's input gives it an end of file to stop on. After at most three seconds
    // the delete goes ahead, and QProcess's destructor kills a process still running.
    if (g) {
        g->servidor.closeWriteChannel();
        g->servidor.waitForFinished(3000);
        delete g;
    }
    return saida;
}
