#include "mail/RemessaDeEmails.h"

#include "core/db/JetConnection.h"
#include "core/services/ClockService.h"
#include "mail/ArquivosDoParticipante.h"
#include "mail/ComposicaoDeEmail.h"
#include "mail/EnvioDeEmails.h"
#include "mail/MensagemMime.h"

#include <QFileInfo>

RemessaDeEmails::RemessaDeEmails(ComposicaoDeEmail &composicao, ArquivosDoParticipante &anexos, JetConnection &db,
                                 const ClockService &clock, QObject *parent)
    : QObject(parent), m_composicao(composicao), m_anexos(anexos), m_db(db), m_clock(clock),
      m_envio(std::make_unique<EnvioDeEmails>())
{
    m_ritmo.setSingleShot(true);
    connect(&m_ritmo, &QTimer::timeout, this, &RemessaDeEmails::enviaProximo);
    connect(m_envio.get(), &EnvioDeEmails::Enviado, this, &RemessaDeEmails::chegou);
}

RemessaDeEmails::~RemessaDeEmails() = default;

void RemessaDeEmails::SetConta(const ConexaoSmtp::Conta &conta, const QString &enderecoOrigem, const QString &nomeOrigem)
{
    m_conta = conta;
    m_enderecoOrigem = enderecoOrigem;
    m_nomeOrigem = nomeOrigem;
}

QStringList RemessaDeEmails::AnexosDe(int indice, qint64 *total) const
{
    QStringList caminhos;
    qint64 soma = 0;
    const ComposicaoDeEmail::Destinatario &d = m_composicao.Destinatarios().at(indice);
    for (const ArquivosDoParticipante::Anexo &a : m_anexos.DoDestinatario(d.nome, d.email)) {
        const QFileInfo arquivo(a.caminhoArquivo);
        if (!arquivo.exists())
            continue;
        caminhos << a.caminhoArquivo;
        soma += arquivo.size();
    }
    if (total)
        *total = soma;
    return caminhos;
}

// A recipient without a mailbox size set takes attachments of any size.
bool RemessaDeEmails::ExcedeCaixaPostal(int indice) const
{
    const ComposicaoDeEmail::Destinatario &d = m_composicao.Destinatarios().at(indice);
    if (d.codigo < 1)
        return false;
    qint64 total = 0;
    AnexosDe(indice, &total);
    const qint64 caixa = m_db.Scalar(QStringLiteral("SELECT TamCaixaPostal FROM Participantes WHERE Codigo = :c"),
                                     {{QStringLiteral("c"), d.codigo}})
                             .toLongLong();
    return caixa > 0 && total > caixa;
}

bool RemessaDeEmails::monta(int indice, QByteArray &mensagem, QString &erro) const
{
    const SubstituicaoDeVariaveis::Texto texto = m_composicao.SubstituiVariaveis(indice);
    MensagemMime m;
    m.enderecoOrigem = m_enderecoOrigem;
    m.nomeOrigem = m_nomeOrigem;
    m.para = {m_composicao.Destinatarios().at(indice).email};
    m.assunto = QString(texto.assunto).replace(u'\n', u' ');
    m.corpo = texto.corpo;
    m.anexos = AnexosDe(indice);
    m.confirmacaoDeLeitura = m_confirmacaoDeLeitura;
    return m.Monta(m_clock.Now(), mensagem, erro);
}

void RemessaDeEmails::EnviaSelecionado(int indice)
{
    if (m_ocupado || indice < 0 || indice >= m_composicao.Destinatarios().size())
        return;
    if (ExcedeCaixaPostal(indice)) {
        emit Enviado(indice, false,
                     QStringLiteral("A soma dos tamanhos dos arquivos anexos excede o tamanho de sua caixa postal. Você "
                                    "deve retirar algum arquivo ou enviá-los aos poucos."));
        return;
    }
    QByteArray mensagem;
    QString erro;
    if (!monta(indice, mensagem, erro)) {
        emit Enviado(indice, false, erro);
        return;
    }
    m_ocupado = true;
    m_emEnvio = indice;
    m_envio->Envia(++m_id, m_conta, m_enderecoOrigem, {m_composicao.Destinatarios().at(indice).email}, mensagem);
}

void RemessaDeEmails::EnviaTodos(int primeiro)
{
    if (EmAndamento())
        return;
    m_falhas.clear();
    m_serie = true;
    m_parar = false;
    m_proximo = std::max(0, primeiro);
    m_feitos = 0;
    m_total = int(m_composicao.Destinatarios().size()) - m_proximo;
    emit Progresso(0, m_total);
    enviaProximo();
}

void RemessaDeEmails::Para()
{
    m_parar = true;
    if (m_serie && !m_ocupado) {
        m_ritmo.stop();
        terminaSerie(true);
    }
}

void RemessaDeEmails::Fecha()
{
    m_envio->Fecha();
}

void RemessaDeEmails::enviaProximo()
{
    if (!m_serie)
        return;
    if (m_parar || m_proximo >= m_composicao.Destinatarios().size()) {
        terminaSerie(m_parar);
        return;
    }
    const ComposicaoDeEmail::Destinatario d = m_composicao.Destinatarios().at(m_proximo);
    QByteArray mensagem;
    QString erro;
    const bool excede = ExcedeCaixaPostal(m_proximo);
    if (excede || !monta(m_proximo, mensagem, erro)) {
        m_falhas.append({d.nome, d.email, excede ? QStringLiteral("Excedeu o tamanho cadastrado da sua caixa postal.") : erro});
        ++m_proximo;
        emit Progresso(++m_feitos, m_total);
        m_ritmo.start(0);
        return;
    }
    m_ocupado = true;
    m_emEnvio = m_proximo;
    m_desdeOUltimo.start();
    m_envio->Envia(++m_id, m_conta, m_enderecoOrigem, {d.email}, mensagem);
}

QString RemessaDeEmails::motivoDe(int indice, const ConexaoSmtp::Resultado &resultado) const
{
    if (resultado.falha == ConexaoSmtp::Falha::Conexao)
        return resultado.motivo;
    return resultado.motivo + QStringLiteral("(ao tentar enviar mensagem para ")
           + m_composicao.Destinatarios().at(indice).nome + u')';
}

void RemessaDeEmails::chegou(int id, const ConexaoSmtp::Resultado &resultado)
{
    if (id != m_id)
        return;
    m_ocupado = false;
    const int indice = m_emEnvio;
    m_emEnvio = -1;
    const ComposicaoDeEmail::Destinatario d = m_composicao.Destinatarios().at(indice);
    if (resultado.enviado) {
        m_anexos.Remove([&d](const ArquivosDoParticipante::Anexo &a) {
            return a.nomeParticipante == d.nome && a.emailParticipante == d.email;
        });
        m_composicao.RemoveDestinatario(indice);
        emit DestinatariosMudaram();
    }
    if (!m_serie) {
        if (resultado.falha == ConexaoSmtp::Falha::SemTls)
            emit SemTls(m_conta.servidor);
        emit Enviado(indice, resultado.enviado, resultado.enviado ? QString() : motivoDe(indice, resultado));
        return;
    }
    if (resultado.falha == ConexaoSmtp::Falha::SemTls) {
        // Nothing can go until the user decides: the series stops with this one unsent.
        terminaSerie(true);
        emit SemTls(m_conta.servidor);
        return;
    }
    if (!resultado.enviado) {
        m_falhas.append({d.nome, d.email, motivoDe(indice, resultado)});
        ++m_proximo;
    }
    emit Progresso(++m_feitos, m_total);
    m_ritmo.start(int(std::max<qint64>(0, m_intervaloMs - m_desdeOUltimo.elapsed())));
}

void RemessaDeEmails::terminaSerie(bool parada)
{
    m_serie = false;
    if (m_falhas.isEmpty() && !parada)
        m_envio->Fecha();
    emit SerieTerminou(parada);
}

QString RemessaDeEmails::CopiaItens(const QVector<Falha> &falhas)
{
    QString texto = QStringLiteral("E-mails Não Enviados\n------- --- --------\n\n");
    for (const Falha &f : falhas)
        texto += QStringLiteral(" Nome:   ") + f.nome + QStringLiteral("\n Email:  ") + f.email
                 + QStringLiteral("\n Motivo: ") + f.motivo.left(200) + QStringLiteral("\n\n");
    return texto;
}
