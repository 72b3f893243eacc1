#include "mainwindow/peopletree/PeopleTree.h"

#include "mainwindow/peopletree/ColunasPessoa.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/peopletree/PersonIcons.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ClockService.h"

#include <QStringList>

#include <charconv>

using namespace NodeKind;

namespace {

const QString kConsultar = QStringLiteral("Pessoas - Consultar");

// The columns every people list reads; a legal person's team count decides
// whether it can be expanded.
const QString kCampos = QStringLiteral(
    "SELECT P.Codigo, P.Nome, P.NomeEmail, P.TamCaixaPostal, P.Email100, P.EstadoCivil, "
    "P.CodNivelInstrucao, P.TipoPessoa, P.Sexo, P.CodVinculo, P.TipoSang, P.EnderecoCompleto, "
    "P.Bairro, P.Cidade, P.UF, P.Pais, P.Ativo, P.LiderFamiliar, P.DataNasc, P.DataFalec, P.Obs, "
    "P.Tel, IIf(P.TipoPessoa = 'J', (SELECT Count(*) FROM EquipesXParticipantes X "
    "WHERE X.CodParticipante = P.Codigo), 0) AS NumEquipes FROM Participantes P");

const QString kOrdem = QStringLiteral(" ORDER BY P.Nome");

bool legendaComIdade(const QString &codVinculo)
{
    static const QStringList vinculos = {"S", "A", "G", "I", "X", "W", "P", "K", "Z", "Y"};
    return vinculos.contains(codVinculo);
}

void acrescentaIdade(QString &legenda, int idade)
{
    if (idade == kCodigoNenhum) {
        legenda += QLatin1String(" (?)");
        return;
    }
    char digitos[16];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, idade).ptr;
    legenda += QLatin1String(" (");
    legenda += QLatin1String(digitos, fim);
    legenda += QLatin1Char(')');
}

} // namespace

PeopleTree::PeopleTree(CriaNosTreeViews &expansao, U_ChangeNode &nav, RecordStateProtocol &state,
                       TSessao &sessao, const TMainSettings &settings, const ClockService *clock)
    : m_expansao(expansao), m_nav(nav), m_state(state), m_sessao(sessao), m_settings(settings),
      m_clock(clock)
{
}

bool PeopleTree::podeConsultar() const
{
    return m_sessao.Permissoes().PossuiPermissao(kConsultar);
}

void PeopleTree::Registra()
{
    m_expansao.SetGuarda(TreeId::tvParticipantes, [this] {
        return !m_expansao.CriandoNosParticipantes && !m_state.IncluindoPessoa() && podeConsultar();
    });
    m_expansao.Registry().Registra(TreeId::tvParticipantes, ntPessoas,
                                   [this](NavTreeModel &tree, NavTreeNode *raiz) {
                                       if (m_filtraPessoas)
                                           m_filtraPessoas();
                                       else
                                           ExpandeRaiz(tree, raiz);
                                   });
    m_nav.RegistraLista(TreeId::tvParticipantes, ntPessoas, [this](NavTreeNode *) { return ListaDaRaiz(); });
}

std::optional<HomeListRequest> PeopleTree::ListaDaRaiz() const
{
    const QString semRegistros = QStringLiteral("Sem registros");
    if (!podeConsultar() || SQLFiltraPessoas.isEmpty())
        return HomeListRequest{semRegistros, QStringLiteral("SELECT Nome FROM Participantes WHERE False"), {}, -1, {}};
    QString titulo;
    switch (m_nav.FiltragemParticipantes) {
    case 0:
        titulo = QStringLiteral("Membros ") + m_settings.VinculoAtivo().toLower() + QStringLiteral("s cadastrados");
        break;
    case 2:
        titulo = QStringLiteral("Pessoas cadastradas");
        break;
    case 4:
        titulo = semRegistros;
        break;
    case 1:
    case 3:
        titulo = QStringLiteral("Pessoas cadastradas - filtro ativo");
        break;
    default:
        // The filter dialog was cancelled: the list keeps what it showed.
        return HomeListRequest{};
    }
    return HomeListRequest{titulo, SQLFiltraPessoas, ParametrosFiltraPessoas, -1, ColunasPessoa::Campos()};
}

void PeopleTree::ExpandeRaiz(NavTreeModel &tree, NavTreeNode *raiz)
{
    if (!podeConsultar())
        return;
    switch (m_nav.FiltragemParticipantes) {
    case 0:
        CriaNosParticipantes(tree, raiz, Filtro::Membros);
        break;
    case 2:
        CriaNosParticipantes(tree, raiz, Filtro::Todos);
        SQLFiltraPessoasAnterior.clear();
        break;
    case 4:
        CriaNosParticipantes(tree, raiz, Filtro::SemRegistros);
        break;
    case 1:
    case 3:
        if (SQLParticipantesFiltrados.isEmpty())
            SQLParticipantesFiltrados = QStringLiteral(
                "SELECT Codigo, Obs, Nome, Tel, EnderecoCompleto, EMail100, Sexo, CodVinculo, "
                "TipoPessoa, DataNasc, DataFalec, Info1, Info2, Doador, DoadorDeOrgaos, Congrega, "
                "CodIgreja FROM Participantes WHERE CodVinculo = 'M' AND DataFalec IS NULL "
                "AND TipoPessoa = 'F' ORDER BY Nome");
        CriaNosParticipantesFiltrados(tree);
        break;
    default:
        break;
    }
}

QString PeopleTree::Statement(Filtro filtro) const
{
    switch (filtro) {
    case Filtro::Membros:
        return kCampos + QStringLiteral(" WHERE P.DataFalec IS NULL AND P.Ativo = 'S' AND P.CodVinculo = 'M'") + kOrdem;
    case Filtro::Equipe:
        return kCampos + QStringLiteral(" WHERE P.Codigo IN (SELECT CodParticipante FROM "
                                        "EquipesXParticipantes WHERE CodEquipe = :codigo)") + kOrdem;
    case Filtro::Funcao:
        return kCampos + QStringLiteral(" WHERE P.TipoPessoa = 'F' AND P.Codigo IN (SELECT "
                                        "CodParticipante FROM ParticipanteXFuncoes WHERE CodFuncao = :codigo)") + kOrdem;
    case Filtro::Arquivo:
        return kCampos + QStringLiteral(" WHERE P.TipoPessoa = 'F' AND P.Codigo IN (SELECT CodUsuario "
                                        "FROM ArquivosXUsuarios WHERE CodArquivo = :codigo AND TipoUsuario = 'P')") + kOrdem;
    case Filtro::Todos:
        return kCampos + kOrdem;
    case Filtro::SemRegistros:
        break;
    }
    return QString();
}

QString PeopleTree::NomeDoVinculo(const QString &codigo) const
{
    return m_settings.NomeDoVinculo(codigo);
}

QString PeopleTree::Legenda(const QString &nome, const QString &tipoPessoa,
                            const QString &vinculo, int idade) const
{
    const bool juridica = tipoPessoa == QLatin1String("J");
    const bool comIdade = m_settings.IdadeNoCadastro() && (!juridica || legendaComIdade(vinculo));
    if (juridica && !comIdade)
        return nome;
    // Made in one piece: the tree captions 50,000 people at a time.
    QString legenda;
    legenda.reserve(nome.size() + vinculo.size() + 12);
    legenda += nome;
    if (comIdade)
        acrescentaIdade(legenda, idade);
    if (!juridica) {
        legenda += QLatin1String(" [");
        legenda += vinculo;
        legenda += QLatin1Char(']');
    }
    return legenda;
}

void PeopleTree::adiciona(NavTreeModel &tree, NavTreeNode *node, const JetRecordset &rows,
                          const std::function<bool(int)> &aceita, const QString &tipoLegenda,
                          bool semFilhos)
{
    const int cCodigo = rows.columnIndex("Codigo"), cNome = rows.columnIndex("Nome"),
              cEmail = rows.columnIndex("Email100"), cEnd = rows.columnIndex("EnderecoCompleto"),
              cObs = rows.columnIndex("Obs"), cTel = rows.columnIndex("Tel"),
              cSexo = rows.columnIndex("Sexo"), cTipo = rows.columnIndex("TipoPessoa"),
              cVinc = rows.columnIndex("CodVinculo"), cNasc = rows.columnIndex("DataNasc"),
              cFalec = rows.columnIndex("DataFalec"), cEquipes = rows.columnIndex("NumEquipes");
    auto texto = [&](int row, int c) { return c < 0 ? QString() : rows.text(row, c); };
    const QDate hoje = m_clock ? m_clock->Today() : QDate::currentDate();
    const bool membros = tipoLegenda == QLatin1String("M");

    std::vector<NavTreeModel::NovoNo> novos;
    novos.reserve(size_t(rows.RecordCount()));
    for (int r = 0; r < rows.RecordCount(); ++r) {
        if (aceita && !aceita(r))
            continue;
        const int codigo = rows.value(r, cCodigo).toInt();
        const QString nome = texto(r, cNome), tipo = texto(r, cTipo), sexo = texto(r, cSexo),
                      codVinculo = texto(r, cVinc);
        const bool juridica = tipo == QLatin1String("J");
        const QDate nascimento = cNasc < 0 ? QDate() : StoredDate::dateOf(rows.value(r, cNasc));
        const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje);
        const QString tipoDaLegenda = tipoLegenda == QLatin1String("F") || tipoLegenda == QLatin1String("J")
                                          ? tipoLegenda : tipo;
        const QString vinculo = tipoDaLegenda == QLatin1String("J") ? codVinculo
                                : membros ? QString() : NomeDoVinculo(codVinculo);
        const int imagem = juridica ? PersonIcons::RetornaIconePessoaJuridica(codVinculo)
                                    : PersonIcons::IconePessoaFisica(sexo, !texto(r, cFalec).isEmpty());
        bool filhos = !juridica;
        if (juridica)
            filhos = cEquipes >= 0 ? rows.value(r, cEquipes).toInt() > 0
                                   : m_expansao.PossuiFilhos(QStringLiteral(
                                         "SELECT Count(*) AS NumRec FROM EquipesXParticipantes "
                                         "WHERE CodParticipante = :codigo"), {{"codigo", codigo}});
        novos.push_back({Legenda(nome, tipoDaLegenda, vinculo, idade),
                         std::make_unique<TParticipante>(ntParticipante, nome, texto(r, cEmail),
                                                         texto(r, cEnd), texto(r, cObs), texto(r, cTel),
                                                         sexo, tipo, codigo),
                         imagem, imagem, filhos && !semFilhos});
    }
    tree.AddMany(node, std::move(novos));
}

void PeopleTree::CriaNosParticipantes(NavTreeModel &tree, NavTreeNode *node, Filtro filtro,
                                      int codigo)
{
    tree.BeginUpdate();
    try {
        NavTreeNode *sel = tree.Selected();
        if (!sel || sel->Kind() != ntEquipe)
            tree.DeleteChildren(node);
        const QString sql = Statement(filtro);
        if (!sql.isEmpty()) {
            const QVariantMap params =
                sql.contains(QLatin1String(":codigo")) ? QVariantMap{{"codigo", codigo}} : QVariantMap();
            const JetRecordset rows = m_sessao.Conexao().Query(sql, params);
            std::function<bool(int)> aceita;
            if (FiltraMarcado && filtro != Filtro::Membros && m_aceita)
                aceita = [&](int r) { return m_aceita(rows, r); };
            const NavTreeModel *atual = m_nav.TreeViewAtual();
            const bool semFilhos = atual && (atual->Id() == TreeId::tvHinarios
                                             || atual->Id() == TreeId::tvMusicas
                                             || atual->Id() == TreeId::tvFuncoes);
            adiciona(tree, node, rows, aceita, filtro == Filtro::Membros ? QStringLiteral("M") : QString(),
                     semFilhos);
        }
    } catch (...) {
        tree.EndUpdate();
        throw;
    }
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}

void PeopleTree::CriaNosParticipantesFiltrados(NavTreeModel &tree)
{
    NavTreeNode *raiz = tree.FirstNode();
    if (!raiz)
        return;
    tree.BeginUpdate();
    try {
        const JetRecordset rows = m_sessao.Conexao().Query(SQLParticipantesFiltrados, ParametrosParticipantesFiltrados);
        tree.DeleteChildren(raiz);
        const PeopleListFilter &faixa = m_nav.FiltroPessoas;
        const QDate hoje = m_clock ? m_clock->Today() : QDate::currentDate();
        const int cNasc = rows.columnIndex("DataNasc");
        std::function<bool(int)> aceita;
        if (faixa.Ativo())
            aceita = [&](int r) {
                return faixa.Aceita(cNasc < 0 ? QDate() : StoredDate::dateOf(rows.value(r, cNasc)), hoje);
            };
        adiciona(tree, raiz, rows, aceita, TipoPessoaEscolhido, false);
    } catch (...) {
        tree.EndUpdate();
        throw;
    }
    tree.EndUpdate();
    tree.SetHasChildren(raiz, raiz->Count() > 0);
    m_expansao.CriandoNosParticipantes = true;
    tree.Expand(raiz);
    m_expansao.CriandoNosParticipantes = false;
}
