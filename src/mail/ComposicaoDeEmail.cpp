#include "mail/ComposicaoDeEmail.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "mail/CatalogoDeVariaveis.h"
#include "mail/PessoaDaConsulta.h"
#include "mail/dtmEmails.h"

#include <QFileInfo>

#include <algorithm>

ComposicaoDeEmail::ComposicaoDeEmail(TdmEmails &emails, JetConnection &db, const TMainSettings &settings,
                                     MessageService &messages, const ClockService &clock)
    : m_emails(emails), m_db(db), m_settings(settings), m_motor(db, settings, messages, clock)
{
    m_motor.SetValores(&m_valores);
}

void ComposicaoDeEmail::NovoEmail()
{
    m_emails.cdsArquivosDoParticipante().Esvazia();
    m_destinatarios.clear();
    m_assunto.clear();
    m_corpo.clear();
    m_variaveis.clear();
    m_valores = {};
    m_tipoEmail = TdmEmails::Comum;
    m_estavaCriandoEmail = true;
    m_status = Compondo;
}

bool ComposicaoDeEmail::EscolheTipo(int codigo)
{
    m_corpo.clear();
    m_variaveis.clear();
    m_codTipoEmail = codigo;
    if (!m_emails.LocalizaTipoPorCodigo(codigo))
        return false;
    const TdmEmails::TipoDeMensagem tipo = m_emails.TipoAtual();
    // The subject's own variables are replaced too.
    m_variaveis = CatalogoDeVariaveis::EmUso({tipo.corpo, tipo.assunto});
    m_assunto = tipo.assunto;
    m_corpo = tipo.corpo;
    m_nomeTipoEmail = tipo.nome;
    m_tipoEmail = TdmEmails::RetornaTipoEmail(tipo.nome);
    return true;
}

ComposicaoDeEmail::Pedidos ComposicaoDeEmail::DialogosDoCorpo(const QString &corpo)
{
    Pedidos pedidos;
    pedidos.evento = corpo.contains(QStringLiteral("Evento>"));
    for (const char *valor : {"<ValorMoeda>", "<ValorMoedaExtMai>", "<ValorMoedaExtMin>", "<ValorMoedaExtMm>"})
        pedidos.valor = pedidos.valor || corpo.contains(QString::fromLatin1(valor));
    pedidos.escala = corpo.contains(QStringLiteral("<EscalaDeEquipe>"));
    return pedidos;
}

bool ComposicaoDeEmail::FaltaEvento(const QString &corpoExibido, const QString &eventoExibido) const
{
    return corpoExibido.toUpper().contains(QStringLiteral("EVENTO>")) && eventoExibido.trimmed().isEmpty();
}

bool ComposicaoDeEmail::JaExisteEmail(const QString &nome, const QString &email) const
{
    return std::any_of(m_destinatarios.begin(), m_destinatarios.end(),
                       [&](const Destinatario &d) { return d.nome == nome && d.email == email; });
}

int ComposicaoDeEmail::IncluiDestinatario(const Destinatario &modelo, const QString &enderecos)
{
    int incluidos = 0;
    for (const QString &parte : enderecos.split(u';')) {
        const QString email = parte.trimmed();
        if (!email.contains(u'@') || JaExisteEmail(modelo.nome, email))
            continue;
        Destinatario d = modelo;
        d.email = email;
        m_destinatarios.append(d);
        ++incluidos;
    }
    return incluidos;
}

int ComposicaoDeEmail::IncluiSuporte(const QString &assunto)
{
    if (!assunto.contains(QStringLiteral("Suporte ao Quorvelle:")))
        return -1;
    Destinatario suporte;
    suporte.nome = QStringLiteral("Suporte Orvix");
    if (IncluiDestinatario(suporte, m_settings.EmailOrvix()) == 0)
        return -1;
    return int(m_destinatarios.size()) - 1;
}

QStringList ComposicaoDeEmail::IncluiCadastrados(const JetRecordset &pessoas,
                                              const std::function<bool(const QDate &)> &aceita)
{
    QStringList avisos;
    const auto texto = [&pessoas](int r, const char *coluna) {
        return pessoas.text(r, pessoas.columnIndex(QString::fromLatin1(coluna)));
    };
    const int nascimento = pessoas.columnIndex(QStringLiteral("DataNasc"));
    for (int r = 0; r < pessoas.RecordCount(); ++r) {
        if (aceita && !aceita(StoredDate::dateOf(pessoas.value(r, nascimento))))
            continue;
        const QString nome = texto(r, "NomeEmail");
        const QString enderecos = texto(r, "EMail100");
        if (JaExisteEmail(nome, enderecos)) {
            avisos << QStringLiteral("O destinatário \"%1\" já está na lista!").arg(nome);
            continue;
        }
        if (enderecos.trimmed().size() <= 4 || !enderecos.contains(u'@')) {
            avisos << QStringLiteral("   - ") + texto(r, "Nome");
            continue;
        }
        Destinatario d;
        d.codigo = pessoas.value(r, pessoas.columnIndex(QStringLiteral("Codigo"))).toInt();
        d.nome = nome;
        d.tipoPessoa = texto(r, "TipoPessoa");
        d.tel = texto(r, "Tel");
        d.obs = texto(r, "Obs");
        d.endereco = texto(r, "EnderecoCompleto");
        IncluiDestinatario(d, enderecos);
    }
    return avisos;
}

QStringList ComposicaoDeEmail::IncluiParticipantesDoEvento(const JetRecordset &participantes)
{
    QStringList avisos;
    for (int r = 0; r < participantes.RecordCount(); ++r) {
        const auto texto = [&](const char *coluna) { return participantes.text(r, participantes.columnIndex(QString::fromLatin1(coluna))); };
        const QString enderecos = texto("Email100");
        if (enderecos.trimmed().size() <= 4 || !enderecos.contains(u'@')) {
            avisos << QStringLiteral("O email do destinatário \"%1\" é inexistente ou inválido!").arg(texto("NomeEmail"));
            continue;
        }
        Destinatario d;
        d.codigo = participantes.value(r, participantes.columnIndex(QStringLiteral("Codigo"))).toInt();
        d.nome = texto("NomeEmail");
        d.tipoPessoa = texto("TipoPessoa");
        d.tel = texto("Tel");
        d.obs = texto("Obs");
        d.endereco = texto("EnderecoCompleto");
        IncluiDestinatario(d, enderecos);
    }
    return avisos;
}

QStringList ComposicaoDeEmail::AnexaProgramacao(const JetRecordset &participantes)
{
    QStringList avisos;
    ArquivosDoParticipante &store = m_emails.cdsArquivosDoParticipante();
    for (int r = 0; r < participantes.RecordCount(); ++r) {
        const int codigo = participantes.value(r, participantes.columnIndex(QStringLiteral("Codigo"))).toInt();
        const QString nome = participantes.text(r, participantes.columnIndex(QStringLiteral("NomeEmail")));
        const QString enderecos = participantes.text(r, participantes.columnIndex(QStringLiteral("Email100")));
        const auto anexa = [&](const JetRecordset &arquivos, bool confereDisco) {
            for (int a = 0; a < arquivos.RecordCount(); ++a) {
                const int codArquivo = arquivos.value(a, 0).toInt();
                const QString caminho = arquivos.text(a, 1);
                if (store.TemArquivo(codArquivo, codigo))
                    continue;
                if (confereDisco && !QFileInfo::exists(caminho)) {
                    avisos << QStringLiteral("O arquivo \"%1\" associado ao participante \"%2\" não foi encontrado e "
                                             "não será anexado!")
                                  .arg(caminho, participantes.text(r, participantes.columnIndex(QStringLiteral("NomeParticipante"))));
                    continue;
                }
                for (const Destinatario &d : m_destinatarios) {
                    if (d.codigo == codigo && d.nome == nome && enderecos.contains(d.email))
                        store.Inclui({codArquivo, caminho, codigo, d.nome, d.email});
                }
            }
        };
        anexa(m_emails.ArquivosDaMusicaEDoParticipante(m_valores.codEvento, codigo), true);
        for (int equipe : m_emails.EquipesDoParticipante(codigo))
            anexa(m_emails.ArquivosDaMusicaEDaEquipe(equipe), false);
    }
    return avisos;
}

void ComposicaoDeEmail::RemoveDestinatario(int indice)
{
    if (indice >= 0 && indice < m_destinatarios.size())
        m_destinatarios.removeAt(indice);
}

QString ComposicaoDeEmail::LegendaDestinatarios() const
{
    return m_destinatarios.isEmpty() ? QStringLiteral("Destinatários")
                                     : QStringLiteral("Destinatários(%1)").arg(m_destinatarios.size());
}

SubstituicaoDeVariaveis::Texto ComposicaoDeEmail::SubstituiVariaveis(int indice)
{
    if (indice < 0 || indice >= m_destinatarios.size())
        return {m_assunto, m_corpo};
    const Destinatario &d = m_destinatarios.at(indice);
    m_valores.destinatarioEmail = d.nome;
    m_valores.codParticipante = d.codigo;
    const PessoaDaConsulta pessoa = PessoaDaConsulta::Le(m_db, m_settings, d.codigo, d.tipoPessoa);
    m_motor.SetPessoa(&pessoa);
    // The resource types always show their own type's text as it stands now.
    SubstituicaoDeVariaveis::Texto modelo{m_assunto, m_corpo};
    if ((m_tipoEmail == TdmEmails::RecursosDoEvento || m_tipoEmail == TdmEmails::RecursosDaIgreja)
        && m_emails.LocalizaTipo(m_nomeTipoEmail))
        modelo = {m_emails.TipoAtual().assunto, m_emails.TipoAtual().corpo};
    SubstituicaoDeVariaveis::Texto texto = SubstituicaoDeVariaveis::Substitui(m_motor, m_variaveis, modelo, false);
    m_motor.SetPessoa(nullptr);
    if (m_tipoEmail == TdmEmails::EmBranco)
        texto.corpo = m_corpo;
    return texto;
}

QStringList ComposicaoDeEmail::Verifica()
{
    QStringList faltantes = MotorDeVariaveis::CabecalhoDeFaltantes();
    m_motor.SetVerificacao(true, &faltantes);
    m_motor.SetSemPerguntas(true);
    for (int i = 0; i < m_destinatarios.size(); ++i)
        SubstituiVariaveis(i);
    m_motor.SetVerificacao(false, nullptr);
    m_motor.SetSemPerguntas(false);
    return faltantes;
}
