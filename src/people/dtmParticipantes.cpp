#include "people/dtmParticipantes.h"

#include "core/db/DbReconcileError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/db/KeyCounter.h"
#include "core/db/NomeDaPessoa.h"
#include "core/db/StoredDate.h"
#include "core/helpers/TextoPtBr.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/RecusaExclusaoParticipante.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

bool g_importacaoEmAndamento = false;

const QString kTabela = QStringLiteral("Participantes");
const QString kSQLParticipante = QStringLiteral("SELECT * FROM Participantes WHERE Codigo = :codigo");
const QString kSQLPastor = QStringLiteral("SELECT * FROM Pastores WHERE Codigo = :codigo");
const QString kSQLNota =
    QStringLiteral("SELECT * FROM Anotacoes WHERE CodParticipante = :codigo AND UserName = :usuario");

// The flags of a new person, all "N".
const QStringList kFlagsNao = {
    QStringLiteral("LiderFamiliar"), QStringLiteral("TipoContribuinte"), QStringLiteral("Doador"),
    QStringLiteral("DoadorDeOrgaos"), QStringLiteral("EmTransito"), QStringLiteral("EmDisciplina"),
    QStringLiteral("AusentePorDoenca"), QStringLiteral("Info1"), QStringLiteral("Info2")};

bool editando(const JetDataset &ds)
{
    return ds.state() == JetDataset::State::Insert || ds.state() == JetDataset::State::Edit;
}

// A dataset's edit as it stood before a save tried to write it.
struct Edicao
{
    JetDataset::State estado;
    QVector<QVariant> valores;
};

Edicao captura(const JetDataset &ds)
{
    Edicao e{ds.state(), {}};
    if (!editando(ds))
        return e;
    for (const QString &campo : ds.fields())
        e.valores.append(ds.FieldValue(campo));
    return e;
}

// Puts a failed save back into edit with the values the user had typed.
void restaura(JetDataset &ds, const Edicao &e)
{
    ds.Cancel();
    ds.CancelUpdates();
    if (e.estado == JetDataset::State::Insert)
        ds.Insert();
    else if (e.estado == JetDataset::State::Edit)
        ds.Edit();
    else
        return;
    for (int i = 0; i < ds.fields().size(); ++i)
        ds.SetFieldValue(ds.fields().at(i), e.valores.at(i));
}

// Posts and writes a dataset that is being edited; drops nothing otherwise.
void postaEAplica(JetDataset &ds)
{
    if (editando(ds))
        ds.Post();
    ds.ApplyUpdates();
}

} // namespace

TdmParticipantes::TdmParticipantes(TSessao &sessao, const TMainSettings &settings, QObject *parent)
    : QObject(parent)
    , m_sessao(sessao)
    , m_settings(settings)
    , m_participantes(sessao.Conexao())
    , m_pastores(sessao.Conexao())
    , m_anotacoes(sessao.Conexao())
{
    m_participantes.setRecordNoun(QStringLiteral("Pessoa"), true);
    m_pastores.setRecordNoun(QStringLiteral("Pastor"));
    m_anotacoes.setRecordNoun(QStringLiteral("Anotação"), true);
}

bool TdmParticipantes::ImportacaoEmAndamento()
{
    return g_importacaoEmAndamento;
}

void TdmParticipantes::SetImportacaoEmAndamento(bool emAndamento)
{
    g_importacaoEmAndamento = emAndamento;
}

QDate TdmParticipantes::hoje() const
{
    return StoredDate::wallClock(m_sessao.DataHoraSistema()).date();
}

void TdmParticipantes::AbreParticipante(int codigo)
{
    const QVariantMap chave{{QStringLiteral("codigo"), codigo}};
    m_participantes.Open(kSQLParticipante, chave, kTabela);
    m_pastores.Open(kSQLPastor, chave, QStringLiteral("Pastores"));
    m_anotacoes.Open(kSQLNota, {{QStringLiteral("codigo"), codigo}, {QStringLiteral("usuario"), m_sessao.UserNameLogado()}},
                     QStringLiteral("Anotacoes"));
    m_modificado = m_notaModificada = false;
}

bool TdmParticipantes::EmEdicao() const
{
    return editando(m_participantes);
}

void TdmParticipantes::Novo()
{
    if (!m_participantes.Active())
        AbreParticipante(0);
    m_participantes.Insert();
    // A pastoral note may be written while the person is registered: it is saved with her.
    m_anotacoes.Cancel();
    m_anotacoes.Insert();
    m_modificado = m_notaModificada = false;
    if (ImportacaoEmAndamento())
        return;
    defaultsDeInclusao();
    m_vinculoNoInicio = Texto(QStringLiteral("CodVinculo"));
}

void TdmParticipantes::defaultsDeInclusao()
{
    const QString n = QStringLiteral("N");
    const std::pair<const char *, QVariant> valores[] = {
        {"Sexo", QStringLiteral("M")},
        {"Tel", m_settings.MascaraTelefones()},
        {"TamCaixaPostal", 0},
        {"TipoPessoa", QStringLiteral("F")},
        {"Pais", m_settings.Pais()},
        {"UF", m_settings.Estado()},
        {"Cidade", m_settings.Cidade()},
        {"Bairro", m_settings.Bairro()},
        {"ReligiaoAtual", m_settings.ReligAtual()},
        {"FormaDeComunicacao", QStringLiteral("EP")},
        {"Congrega", QStringLiteral("L")},
        {"CodVinculo", QStringLiteral("M")},
        {"Ativo", QStringLiteral("S")},
    };
    for (const auto &[campo, valor] : valores)
        m_participantes.SetFieldValue(QString::fromLatin1(campo), valor);
    for (const QString &flag : kFlagsNao)
        m_participantes.SetFieldValue(flag, n);
}

void TdmParticipantes::Altera()
{
    m_participantes.Edit();
    m_modificado = m_notaModificada = false;
    m_vinculoNoInicio = Texto(QStringLiteral("CodVinculo"));
    if (m_anotacoes.IsEmpty())
        m_anotacoes.Insert();
    else
        m_anotacoes.Edit();
}

void TdmParticipantes::SetCampo(const QString &nome, const QVariant &valor)
{
    if (m_participantes.FieldValue(nome) == valor)
        return;
    m_participantes.SetFieldValue(nome, valor);
    m_modificado = true;
}

void TdmParticipantes::SetNota(const QString &texto)
{
    if (!editando(m_anotacoes) || m_anotacoes.FieldValue(QStringLiteral("Anotacoes")).toString() == texto)
        return;
    m_anotacoes.SetFieldValue(QStringLiteral("Anotacoes"), texto);
    m_notaModificada = true;
}

void TdmParticipantes::IniciaPastor()
{
    if (m_pastores.state() == JetDataset::State::Insert || !m_pastores.IsEmpty())
        return;
    m_pastores.Insert();
    // A new person's code is given at the save; a registered person has one already.
    if (!Incluindo())
        m_pastores.SetFieldValue(QStringLiteral("Codigo"), Campo(QStringLiteral("Codigo")));
    m_modificado = true;
}

void TdmParticipantes::CancelaPastor()
{
    if (m_pastores.state() == JetDataset::State::Insert)
        m_pastores.Cancel();
}

// The phone box starts with the configured mask as a hint: left as it was,
// it holds no phone.
void TdmParticipantes::limpaMascaraDoTelefone()
{
    const QString mascara = m_settings.MascaraTelefones().trimmed();
    if (!mascara.isEmpty() && Texto(QStringLiteral("Tel")).trimmed() == mascara)
        m_participantes.SetFieldValue(QStringLiteral("Tel"), QVariant());
}

void TdmParticipantes::carimba()
{
    m_participantes.SetFieldValue(QStringLiteral("UltimaAtualizacao"), StoredDate::wallClock(m_sessao.DataHoraSistema()));
    m_participantes.SetFieldValue(QStringLiteral("Usuario"), m_sessao.CodigoUsuarioLogado());
    if (!Incluindo())
        return;
    m_participantes.SetFieldValue(QStringLiteral("DataIncCadastro"), StoredDate::wallClock(hoje()));
    if (m_settings.JaGerouNumId())
        m_participantes.SetFieldValue(QStringLiteral("NumID"), ProximoNumId());
}

std::optional<TdmParticipantes::NoGravado> TdmParticipantes::Grava(const LegendaParticipante::Contexto &contexto)
{
    if (!EmEdicao())
        return std::nullopt;
    MessageService &mensagens = m_sessao.Mensagens();
    const bool incluindo = Incluindo();
    if (incluindo) {
        // Taken outside the save's transaction and kept until a save uses it:
        // a failed try or a cancelled insert neither loses nor reuses a code.
        if (m_codigoReservado == 0) {
            try {
                m_codigoReservado = KeyCounter::Next(m_sessao.Conexao(), kTabela);
            } catch (const DbError &e) {
                mensagens.ShowMessage(e.message());
                return std::nullopt;
            }
            if (m_codigoReservado == 0) {
                mensagens.ShowMessage(QStringLiteral("O banco de dados não tem o contador de códigos de pessoas!"));
                return std::nullopt;
            }
        }
        m_participantes.SetFieldValue(QStringLiteral("Codigo"), m_codigoReservado);
        if (m_pastores.state() == JetDataset::State::Insert)
            m_pastores.SetFieldValue(QStringLiteral("Codigo"), m_codigoReservado);
        m_ultimoCodigo = int(m_codigoReservado);
    } else {
        m_ultimoCodigo = Campo(QStringLiteral("Codigo")).toInt();
    }

    const Edicao pessoa = captura(m_participantes), pastor = captura(m_pastores), nota = captura(m_anotacoes);
    const bool modificado = Modificado();
    try {
        JetTransaction transacao(m_sessao.Conexao());
        gravaNaTransacao();
        transacao.Commit();
    } catch (const DbError &e) {
        restaura(m_participantes, pessoa);
        restaura(m_pastores, pastor);
        restaura(m_anotacoes, nota);
        if (e.code() == DbReconcileError::kCode) {
            mensagens.ShowMessage(incluindo ? QStringLiteral("Erro: a pessoa selecionada não foi incluída no banco de dados!")
                                            : QStringLiteral("Esta pessoa foi alterada ou excluída por outro usuário!"));
            mensagens.ShowMessage(QStringLiteral("Erro na gravação do registro!"));
        } else {
            mensagens.ShowMessage(e.message());
        }
        return std::nullopt;
    }
    if (incluindo)
        m_codigoReservado = 0;
    const NoGravado no = noGravado(contexto);
    if (modificado && !ImportacaoEmAndamento()) {
        lembraDesligamento();
        ofereceParentesco(QStringLiteral("NomeDoPai"), QStringLiteral("M"), QStringLiteral("pai"));
        ofereceParentesco(QStringLiteral("NomeDaMae"), QStringLiteral("F"), QStringLiteral("mãe"));
    }
    AbreParticipante(m_ultimoCodigo);
    return no;
}

// The bond alone, in one statement: none of the person's other checks can
// refuse it, and the record is read again as stored.
std::optional<TdmParticipantes::NoGravado> TdmParticipantes::MudaVinculo(const QString &codigoVinculo,
                                                                          const LegendaParticipante::Contexto &contexto)
{
    if (EmEdicao() || !m_participantes.Active() || m_participantes.IsEmpty())
        return std::nullopt;
    const int codigo = Campo(QStringLiteral("Codigo")).toInt();
    try {
        m_sessao.Conexao().Execute(QStringLiteral("UPDATE Participantes SET CodVinculo = :vinculo WHERE Codigo = :codigo"),
                                   {{QStringLiteral("vinculo"), codigoVinculo}, {QStringLiteral("codigo"), codigo}});
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        return std::nullopt;
    }
    AbreParticipante(codigo);
    m_ultimoCodigo = codigo;
    return noGravado(contexto);
}

void TdmParticipantes::gravaNaTransacao()
{
    if (Modificado()) {
        if (!ImportacaoEmAndamento())
            carimba();
        limpaMascaraDoTelefone();
        m_participantes.Post();
        m_participantes.ApplyUpdates();
        postaEAplica(m_pastores);
    } else {
        m_participantes.Cancel();
        m_pastores.Cancel();
    }
    if (m_notaModificada) {
        m_anotacoes.SetFieldValue(QStringLiteral("CodParticipante"), m_ultimoCodigo);
        m_anotacoes.SetFieldValue(QStringLiteral("UserName"), m_sessao.UserNameLogado());
        postaEAplica(m_anotacoes);
    } else {
        m_anotacoes.Cancel();
    }
}

void TdmParticipantes::Cancela()
{
    m_participantes.Cancel();
    m_pastores.Cancel();
    m_anotacoes.Cancel();
    m_modificado = m_notaModificada = false;
}

TdmParticipantes::NoGravado TdmParticipantes::noGravado(const LegendaParticipante::Contexto &contexto) const
{
    NoGravado no;
    no.codigo = m_ultimoCodigo;
    no.nome = Texto(QStringLiteral("Nome"));
    no.email = Texto(QStringLiteral("Email100"));
    no.tel = Texto(QStringLiteral("Tel"));
    no.obs = Texto(QStringLiteral("Obs"));
    no.sexo = Texto(QStringLiteral("Sexo"));
    no.tipoPessoa = Texto(QStringLiteral("TipoPessoa"));
    no.enderecoCompleto = LegendaParticipante::EnderecoCompleto(
        Texto(QStringLiteral("EnderecoCompleto")), Texto(QStringLiteral("Numero")),
        Texto(QStringLiteral("Complemento")), m_settings);
    const QString vinculo = Texto(QStringLiteral("CodVinculo"));
    const int idade = U_OV_VarConversion::IdadeN(StoredDate::dateOf(Campo(QStringLiteral("DataNasc"))), hoje());
    no.legenda = LegendaParticipante::Legenda(contexto, {no.nome, no.tipoPessoa, vinculo, idade}, m_settings);
    no.icone = LegendaParticipante::Icone(no.tipoPessoa, no.sexo, StoredDate::dateOf(Campo(QStringLiteral("DataFalec"))).isValid(),
                                          vinculo);
    return no;
}

void TdmParticipantes::lembraDesligamento()
{
    const QString vinculo = Texto(QStringLiteral("CodVinculo"));
    if (vinculo == m_vinculoNoInicio || (vinculo != QLatin1String("D") && vinculo != QLatin1String("E")))
        return;
    m_sessao.Mensagens().ShowMessage(QStringLiteral(
        "Lembre-se que, ao desligar ou excluir alguém, você deverá verificar as equipes das quais o membro ou "
        "congregado participa, removendo-o delas e, de preferência, incluir sua saída destas equipes em seu "
        "histórico"));
}

void TdmParticipantes::ofereceParentesco(const QString &coluna, const QString &sexo, const QString &parentesco)
{
    const QString nome = Texto(coluna).trimmed();
    if (!m_ofertaParentesco || nome.isEmpty())
        return;
    // Only a name of the registered men (women) list, and only when one person bears it.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, TipoPessoa, Sexo FROM Participantes WHERE Nome = :nome"),
        {{QStringLiteral("nome"), nome}});
    if (rs.RecordCount() != 1 || rs.value(0, 1).toString() != QLatin1String("F") || rs.value(0, 2).toString() != sexo)
        return;
    m_ofertaParentesco(rs.value(0, 0).toInt(), m_ultimoCodigo, parentesco, Texto(QStringLiteral("Nome")), Texto(coluna));
}

bool TdmParticipantes::Exclui(const QString &legenda)
{
    if (!m_participantes.Active() || m_participantes.IsEmpty() || EmEdicao())
        return false;
    const int codigo = Campo(QStringLiteral("Codigo")).toInt();
    JetConnection &db = m_sessao.Conexao();
    emit statusTexto(QStringLiteral("Excluindo pessoa..."));
    bool excluida = false;
    try {
        JetTransaction transacao(db);
        const RecusaExclusaoParticipante::Decisao decisao =
            RecusaExclusaoParticipante(db, m_sessao.Mensagens(), m_settings.NomeCelulaPlural()).Verifica(codigo, legenda);
        if (decisao.permitida) {
            excluiDependentes(codigo, decisao.excluiInclusoesConfirmadas);
            m_participantes.Delete();
            m_participantes.ApplyUpdates();
            transacao.Commit();
            excluida = true;
        }
    } catch (const DbError &e) {
        m_participantes.CancelUpdates();
        m_sessao.Mensagens().ShowMessage(e.message());
    }
    emit statusTexto(QString());
    if (excluida)
        AbreParticipante(codigo);
    return excluida;
}

// The rows that belong to the person alone go with it: its history, its
// membership movements, the pastor's data, its function allocations in
// events and its links to organisations, and the logged user's own note.
// Notes that other users wrote stay, as the question before the delete said.
void TdmParticipantes::excluiDependentes(int codigo, bool inclusoesConfirmadas)
{
    JetConnection &db = m_sessao.Conexao();
    const QVariantMap c{{QStringLiteral("codigo"), codigo}};
    static const QStringList kDependentes = {
        QStringLiteral("DELETE FROM Historico WHERE CodParticipante = :codigo"),
        QStringLiteral("DELETE FROM Movimentacoes WHERE CodParticipante = :codigo"),
        QStringLiteral("DELETE FROM Pastores WHERE Codigo = :codigo"),
        QStringLiteral("DELETE FROM ParticipantesXFuncoesNoEvento WHERE CodParticipante = :codigo"),
        QStringLiteral("DELETE FROM EntidadesXFuncoes WHERE CodParticipante = :codigo OR CodPessoaJur = :codigo"),
    };
    for (const QString &sql : kDependentes)
        db.Execute(sql, c);
    db.Execute(QStringLiteral("DELETE FROM Anotacoes WHERE CodParticipante = :codigo AND UserName = :usuario"),
               {{QStringLiteral("codigo"), codigo}, {QStringLiteral("usuario"), m_sessao.UserNameLogado()}});
    if (inclusoesConfirmadas)
        db.Execute(QStringLiteral("DELETE FROM InclusoesConfirmadas WHERE CodPessoa = :codigo"), c);
}

QString TdmParticipantes::RetornaVinculo(const QString &codigo, const QString &atual) const
{
    const QString nome = m_settings.NomeDoVinculo(codigo);
    return nome.isEmpty() ? atual : nome;
}

QList<std::pair<int, QString>> TdmParticipantes::IgrejasParaCongregar(const QString &congrega) const
{
    // The bonds come from here, never from the record.
    const char *vinculos = congrega == QLatin1String("I")   ? "'W', 'G'"
                           : congrega == QLatin1String("J") ? "'I'"
                                                            : nullptr;
    if (!vinculos)
        return {};
    return codigosENomes(
        QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE CodVinculo IN (%1) ORDER BY Nome").arg(QLatin1String(vinculos)));
}

QList<std::pair<int, QString>> TdmParticipantes::ContatosFamiliares() const
{
    return codigosENomes(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' AND Codigo <> :codigo "
                                        "ORDER BY Nome"));
}

QList<std::pair<int, QString>> TdmParticipantes::ContatoFamiliarEscolhido() const
{
    const QString coluna = QStringLiteral("ContFamiliar");
    const QVariant contato =
        m_participantes.Active() && m_participantes.fieldIndex(coluna) >= 0 ? Campo(coluna) : QVariant();
    if (contato.isNull())
        return {};
    return {{contato.toInt(), NomeDaPessoa(m_sessao.Conexao(), contato.toInt())}};
}

QStringList TdmParticipantes::NomesCadastrados(const QString &inicio, const QString &sexo) const
{
    QVariantMap params{{QStringLiteral("inicio"), JetFunctions::likeBeginning(inicio)}};
    QString sql = QStringLiteral("SELECT DISTINCT Nome FROM Participantes WHERE Nome LIKE :inicio ESCAPE '\\'");
    if (!sexo.isEmpty()) {
        sql += QStringLiteral(" AND TipoPessoa = 'F' AND Sexo = :sexo");
        params.insert(QStringLiteral("sexo"), sexo);
    }
    const JetRecordset rs = m_sessao.Conexao().Query(sql + QStringLiteral(" ORDER BY Nome"), params);
    QStringList nomes;
    for (const QVector<QVariant> &linha : rs.rows())
        nomes << linha.at(0).toString();
    return nomes;
}

namespace {

// A box's list of values already typed: the columns it gathers them from.
const QHash<QString, QStringList> &fontesDosValores()
{
    static const QHash<QString, QStringList> fontes = [] {
        QHash<QString, QStringList> f;
        const QStringList pares[] = {{"EnderecoCompleto", "EnderecoTrab"}, {"Bairro", "BairroTrab"},
                                     {"Cidade", "CidadeTrab"}, {"RegiaoCidade", "RegiaoCidadeTrab"}};
        for (const QStringList &par : pares)
            for (const QString &coluna : par)
                f.insert(coluna, par);
        for (const char *coluna : {"Naturalidade", "Nacionalidade", "OrgaoEm", "Pais", "ReligiaoAtual", "ReligiaoAnterior",
                                   "Hino", "Verso", "Carro", "Cor"})
            f.insert(QString::fromLatin1(coluna), {QString::fromLatin1(coluna)});
        return f;
    }();
    return fontes;
}

} // namespace

QStringList TdmParticipantes::ColunasComValoresCadastrados()
{
    return fontesDosValores().keys();
}

QStringList TdmParticipantes::ValoresCadastrados(const QString &coluna, const QString &inicio) const
{
    QStringList valores;
    const QVariantMap params{{QStringLiteral("inicio"), JetFunctions::likeBeginning(inicio)}};
    // The columns come from the table above, never from the caller's text.
    for (const QString &fonte : fontesDosValores().value(coluna)) {
        const JetRecordset rs = m_sessao.Conexao().Query(
            QStringLiteral("SELECT DISTINCT %1 FROM Participantes WHERE %1 LIKE :inicio ESCAPE '\\' AND %1 <> ''")
                .arg(fonte),
            params);
        for (const QVector<QVariant> &linha : rs.rows())
            valores << linha.at(0).toString();
    }
    valores.removeDuplicates();
    std::sort(valores.begin(), valores.end(),
              [](const QString &a, const QString &b) { return TextoPtBr::Compara(a, b) < 0; });
    return valores;
}

QList<std::pair<int, QString>> TdmParticipantes::ItensDoCatalogo(const QString &coluna) const
{
    // The tables come from here, never from the record.
    static const QHash<QString, QString> tabelas = {{QStringLiteral("EstadoCivil"), QStringLiteral("EstadosCivis")},
                                                    {QStringLiteral("CodNivelInstrucao"), QStringLiteral("GrausDeInstrucao")},
                                                    {QStringLiteral("FormaTratamento"), QStringLiteral("FormasTratamento")}};
    const QString tabela = tabelas.value(coluna);
    if (tabela.isEmpty())
        return {};
    return codigosENomes(QStringLiteral("SELECT Codigo, Nome FROM %1 ORDER BY Nome").arg(tabela));
}

QList<std::pair<int, QString>> TdmParticipantes::OutrasPessoas() const
{
    return codigosENomes(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE Codigo <> :codigo ORDER BY Nome"));
}

// The lists of (code, name); :codigo is the loaded person (none while a new one is typed).
QList<std::pair<int, QString>> TdmParticipantes::codigosENomes(const QString &sql) const
{
    const bool comRegistro = m_participantes.Active() && (EmEdicao() || !m_participantes.IsEmpty());
    const int codigo = comRegistro ? Campo(QStringLiteral("Codigo")).toInt() : 0;
    const JetRecordset rs = m_sessao.Conexao().Query(sql, sql.contains(QLatin1String(":codigo"))
                                                              ? QVariantMap{{QStringLiteral("codigo"), codigo}}
                                                              : QVariantMap{});
    QList<std::pair<int, QString>> lista;
    for (const QVector<QVariant> &linha : rs.rows())
        lista.append({linha.at(0).toInt(), linha.at(1).toString()});
    return lista;
}

const QStringList &TdmParticipantes::ColunasDoEndereco()
{
    static const QStringList colunas = {
        QStringLiteral("EnderecoCompleto"), QStringLiteral("Numero"), QStringLiteral("Complemento"), QStringLiteral("Bairro"),
        QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("Pais"), QStringLiteral("CEP"),
        QStringLiteral("ReferenciaEnd"), QStringLiteral("RegiaoCidade")};
    return colunas;
}

QVariantList TdmParticipantes::EnderecoDe(int codigo) const
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT %1 FROM Participantes WHERE Codigo = :codigo").arg(ColunasDoEndereco().join(QStringLiteral(", "))),
        {{QStringLiteral("codigo"), codigo}});
    if (rs.IsEmpty())
        return QVariantList(ColunasDoEndereco().size());
    const QVector<QVariant> &linha = rs.row(0);
    return QVariantList(linha.begin(), linha.end());
}

void TdmParticipantes::CopiaEndereco(int codigo)
{
    if (!EmEdicao())
        return;
    const QVariantList valores = EnderecoDe(codigo);
    for (int i = 0; i < ColunasDoEndereco().size(); ++i)
        SetCampo(ColunasDoEndereco().at(i), valores.at(i));
}

bool TdmParticipantes::RetornaHintPessoa(int codigo, QString &hint)
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Nome, DataNasc, Email100, EnderecoCompleto, Numero, Complemento, Cidade, UF, Tel, "
                       "Sexo, NumID, TipoPessoa, CPF, Ident, CodContribuinte, CodVinculo FROM Participantes "
                       "WHERE Codigo = :codigo"),
        {{QStringLiteral("codigo"), codigo}});
    if (rs.RecordCount() == 0)
        return false;
    auto v = [&rs](const char *coluna) { return rs.value(0, rs.columnIndex(QString::fromLatin1(coluna))).toString().trimmed(); };
    QStringList linhas;
    auto linha = [&linhas](const QString &rotulo, const QString &valor) {
        if (!valor.isEmpty())
            linhas << rotulo + valor;
    };
    linha(QStringLiteral("Nome: "), v("Nome"));
    linhas << (v("TipoPessoa") == QLatin1String("F") ? QStringLiteral("Tipo de Pessoa: Física")
                                                     : QStringLiteral("Tipo de Pessoa: Jurídica"));
    if (!v("Sexo").isEmpty())
        linhas << (v("Sexo") == QLatin1String("M") ? QStringLiteral("Sexo: Masculino") : QStringLiteral("Sexo: Feminino"));
    linha(QStringLiteral("Vínculo Congregacional: "), m_settings.NomeVinculoPessoa(v("CodVinculo")));
    linha(QStringLiteral("Num. ID:"), v("NumID"));
    linha(QStringLiteral("Cod. Contribuinte: "), v("CodContribuinte"));
    linha(QStringLiteral("CPF: "), v("CPF"));
    linha(QStringLiteral("Identidade: "), v("Ident"));
    linha(QStringLiteral("Endereço: "),
          QStringList{v("EnderecoCompleto"), v("Numero"), v("Complemento")}.join(QLatin1Char(' ')).trimmed());
    linha(QStringLiteral("Cidade: "), v("Cidade"));
    linha(QStringLiteral("UF: "), v("UF"));
    const QDate nascimento = StoredDate::dateOf(rs.value(0, rs.columnIndex(QStringLiteral("DataNasc"))));
    if (nascimento.isValid()) {
        linhas << QStringLiteral("Data de Nascimento: ") + nascimento.toString(QStringLiteral("dd/MM/yyyy"));
        linhas << QStringLiteral("Idade: ") + QString::number(U_OV_VarConversion::IdadeN(nascimento, hoje()));
    }
    linha(QStringLiteral("Telefone(s): "), v("Tel"));
    linha(QStringLiteral("E-mail: "), v("Email100"));
    hint = linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return true;
}

QDate TdmParticipantes::dataDe(const QString &coluna, int codigo)
{
    return StoredDate::dateOf(m_sessao.Conexao().Scalar(
        QStringLiteral("SELECT %1 FROM Participantes WHERE Codigo = :codigo").arg(coluna),
        {{QStringLiteral("codigo"), codigo}}));
}

QDate TdmParticipantes::DataNascPartic(int codigo)
{
    return dataDe(QStringLiteral("DataNasc"), codigo);
}

QDate TdmParticipantes::DataFalecPartic(int codigo)
{
    return dataDe(QStringLiteral("DataFalec"), codigo);
}

QString TdmParticipantes::ProximoNumId()
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT NumID FROM Participantes WHERE NumID Is Not Null"));
    qlonglong maior = 0;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString texto = rs.value(r, 0).toString().trimmed();
        bool numero = !texto.isEmpty();
        for (const QChar c : texto)
            numero = numero && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (numero)
            maior = std::max(maior, texto.toLongLong());
    }
    return U_OV_VarConversion::CompletaComZerosAEsquerda(QString::number(maior + 1), m_settings.NumDigitosNumId());
}

void TdmParticipantes::IncluiItemNoHistorico(int codParticipante, int codTipoHistorico, const QDate &data,
                                             const QString &detalhamento, const QString &complemento2,
                                             const QString &complemento)
{
    JetConnection &db = m_sessao.Conexao();
    const QVariantMap valores{
        {QStringLiteral("pessoa"), codParticipante},     {QStringLiteral("tipo"), codTipoHistorico},
        {QStringLiteral("detalhe"), detalhamento},       {QStringLiteral("comp2"), complemento2},
        {QStringLiteral("comp1"), complemento},          {QStringLiteral("dia"), StoredDate::wallClock(data)},
        {QStringLiteral("diaSeguinte"), StoredDate::wallClock(data.addDays(1))},
    };
    const int iguais = db.Scalar(
        QStringLiteral("SELECT Count(*) FROM Historico WHERE CodTipoHistorico = :tipo AND Complemento = :comp1 "
                       "AND Complemento2 = :comp2 AND Detalhamento = :detalhe AND Data >= :dia "
                       "AND Data < :diaSeguinte AND CodParticipante = :pessoa"),
        valores).toInt();
    if (iguais > 0)
        return;
    QVariantMap linha = valores;
    linha.remove(QStringLiteral("diaSeguinte"));
    db.Execute(QStringLiteral("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Detalhamento, "
                              "Complemento2, Complemento) VALUES (:pessoa, :tipo, :dia, :detalhe, :comp2, :comp1)"),
               linha);
}

bool TdmParticipantes::ParticipanteEhFornecedor(int codigo)
{
    return m_sessao.Conexao().Scalar(
               QStringLiteral("SELECT Count(*) FROM Participantes WHERE Codigo = :codigo AND (CodVinculo = 'R' "
                              "OR Codigo IN (SELECT EP.CodParticipante FROM EquipesXParticipantes EP INNER JOIN "
                              "Equipes E ON E.Codigo = EP.CodEquipe WHERE E.Nome LIKE 'Fornecedor%'))"),
               {{QStringLiteral("codigo"), codigo}})
               .toInt()
           > 0;
}
