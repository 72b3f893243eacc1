/*
 * Keeps the open state of four bands and turns a band or a chooser's choice into songs in the tree
 * and a list on the home page. Expande and Recolhe go through abre, which stores the state and
 * then tells the window; Expande goes on to close rival bands with m_bandasHabilitadas off. The
 * Escolhe methods and Limpa change the tree only while m_estado says the user is navigating.
 * Except for EscolheMusica, they end in mostraLista, which pairs the SQL of ListaDeMusicas with
 * its parameter.
 */
#include "music/BandasMusicas.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "music/ArvoreMusicas.h"

namespace {

// Every column of a song the home list shows, songs without hymnal, tempo
// class or grade included.
const char *const kColunas =
    "SELECT Trim(M.Nome & ' ' & M.Complemento) AS [Nome da Música], M.Tipo AS [Cantico/Hino], H.Nome AS Hinario, "
    "M.NumHino AS [Nº do Hino], M.PrimeiraLinha AS [1ª Linha], M.Estribilho, M.NomeMelodia AS [Nome da Melodia], "
    "M.FonteMusica AS [Fonte da Música], M.Forma, M.Estilo, IIf(M.AlturaOriginal = 'Solb', 'Sol b', "
    "IIf(M.AlturaOriginal = 'Sol#', 'Sol #', M.AlturaOriginal)) AS [Altura Original], M.MaiorMenor AS [Maior/Menor], "
    "M.AlturaSecundaria AS [Altura Secundária], "
    "M.MaiorMenorSec AS [Maior/Menor Secundário], M.Compasso, M.Compasso2, M.TonalModal AS [Tonal/Modal], M.Modo, "
    "M.ExtInicial AS [Extensão Inicial], M.ExtFinal AS [Extensão Final], A.Nome AS Andamento, "
    "M.Andamento AS [Valor do Adamento], G.Descricao AS [Grau de Dificuldade], M.Metrica AS [Métrica], "
    "M.FonteLetra AS [Fonte da Letra], M.NumEstrofes AS [Nº de Estrofes], L.Nome AS [Livro Bíblico], M.Capitulo, "
    "M.NosVersBib AS [Versículos], M.Importada FROM ((((Musicas M LEFT JOIN Hinarios H ON H.Codigo = M.CodHinario) "
    "LEFT JOIN Andamentos A ON A.Codigo = M.CodAndamento) LEFT JOIN GrausDeDificuldade G ON G.Codigo = "
    "M.CodGrauDificuldade) LEFT JOIN LivrosBiblicos L ON L.Sigla = M.SiglaLivBib)";

// A non-empty filter is pasted straight after the last join, so it starts with a space and may
// carry a further join before its WHERE. The columns are read as UTF-8 for their accented aliases;
// the filters are plain ASCII.
QString lista(const char *filtro)
{
    return QString::fromUtf8(kColunas) + QString::fromLatin1(filtro) + QStringLiteral(" ORDER BY M.Nome");
}

} // namespace

BandasMusicas::BandasMusicas(ArvoreMusicas &construtor, U_ChangeNode &navegacao, RecordStateProtocol &estado,
                             JetConnection &db, MessageService &mensagens)
    : m_construtor(construtor), m_navegacao(navegacao), m_estado(estado), m_db(db), m_mensagens(mensagens)
{
}

QString BandasMusicas::Legenda(Banda banda)
{
    switch (banda) {
    case TodasAsMusicas: return QStringLiteral("Todas as Músicas");
    case MusicasDoTema: return QStringLiteral("Músicas do Tema");
    case MusicasDoEvento: return QStringLiteral("Músicas do Evento");
    case AdicionaUmaMusica: break;
    }
    return QStringLiteral("Adiciona Uma Música");
}

// A filtered list takes its one value as :p, which is a theme's name, an event's code or a song's
// code. The joins give one row per match, so a song standing twice in an event's Agenda is listed
// twice.
QString BandasMusicas::ListaDeMusicas(Banda banda)
{
    switch (banda) {
    case MusicasDoTema:
        return lista(" INNER JOIN MusicasXTemas X ON X.CodMusica = M.Codigo WHERE X.Tema = :p");
    case MusicasDoEvento:
        return lista(" INNER JOIN Agenda AG ON AG.CodMusica = M.Codigo WHERE AG.CodEvento = :p");
    case AdicionaUmaMusica:
        return lista(" WHERE M.Codigo = :p");
    case TodasAsMusicas: break;
    }
    return lista("");
}

// The state is stored before the window is told, so a callback that asks Aberta gets the new
// value.
void BandasMusicas::abre(Banda banda, bool aberta)
{
    m_abertas[size_t(banda)] = aberta;
    if (m_aoMudar)
        m_aoMudar(banda, aberta);
}

// Bands already closed are skipped, so the window is told only of real changes.
void BandasMusicas::recolheOutras(std::initializer_list<Banda> bandas)
{
    m_bandasHabilitadas = false;
    for (const Banda b : bandas)
        if (Aberta(b))
            Recolhe(b);
    m_bandasHabilitadas = true;
}

// With "Todas as Músicas" open, expanding "Músicas do Tema" marks the theme band open, then closes
// the other without filling the tree again. "Músicas do Evento" is in none of the lists of bands
// to close, so it stays open beside whichever band is expanded.
void BandasMusicas::Expande(Banda banda)
{
    abre(banda, true);
    switch (banda) {
    case TodasAsMusicas:
        if (m_bandasHabilitadas)
            todasAsMusicas();
        recolheOutras({MusicasDoTema, AdicionaUmaMusica});
        break;
    case MusicasDoTema:
        recolheOutras({TodasAsMusicas, AdicionaUmaMusica});
        break;
    case MusicasDoEvento:
    case AdicionaUmaMusica:
        recolheOutras({MusicasDoTema, TodasAsMusicas});
        break;
    }
}

// Closing "Todas as Músicas" by itself loads all songs again, just as opening it does.
void BandasMusicas::Recolhe(Banda banda)
{
    abre(banda, false);
    if (banda == TodasAsMusicas && m_bandasHabilitadas)
        todasAsMusicas();
}

void BandasMusicas::todasAsMusicas()
{
    if (!m_estado.Navegando())
        return;
    m_construtor.CriaNosTodasAsMusicas(m_navegacao.Arvore(TreeId::tvMusicas));
    mostraLista(m_navegacao.CarregandoTodasAsMusicas, QStringLiteral("Músicas cadastradas"), TodasAsMusicas, {});
}

QStringList BandasMusicas::Temas() const
{
    QStringList temas;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Tema FROM Temas ORDER BY Tema"));
    for (const QVector<QVariant> &r : rs.rows())
        temas << r.at(0).toString();
    return temas;
}

BandasMusicas::Opcoes BandasMusicas::Eventos() const
{
    // Events of one name recur (a service every Sunday): the date tells them apart.
    Opcoes eventos;
    const JetRecordset rs =
        m_db.Query(QStringLiteral("SELECT Codigo, Nome, DataInicial FROM Eventos ORDER BY Nome, DataInicial"));
    for (const QVector<QVariant> &r : rs.rows()) {
        const QString nome = r.at(1).toString();
        // An event "Culto" of 3 March 2024 is shown as "Culto (03/03/2024)", one without a valid
        // date as "Culto". Name and date go into one arg call, so a "%2" inside a name stays as
        // typed.
        const QDate data = StoredDate::dateOf(r.at(2));
        eventos.append({r.at(0).toInt(), nome,
                        data.isValid() ? QStringLiteral("%1 (%2)").arg(nome, data.toString(QStringLiteral("dd/MM/yyyy")))
                                       : nome});
    }
    return eventos;
}

BandasMusicas::Opcoes BandasMusicas::Musicas() const
{
    Opcoes musicas;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Musicas ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        musicas.append({r.at(0).toInt(), r.at(1).toString(), r.at(1).toString()});
    return musicas;
}

// A theme is identified by its name, which serves both as the search value and in the title. The
// home list changes only when the builder returns true; otherwise it stays as it was, with the
// root selected.
void BandasMusicas::EscolheTema(const QString &tema)
{
    NavTreeModel &tree = m_navegacao.Arvore(TreeId::tvMusicas);
    if (tema.isEmpty() || !m_estado.Navegando() || !tree.FirstNode())
        return;
    tree.Select(tree.FirstNode());
    if (m_construtor.CriaNosMusicasDoTema(tree, tree.FirstNode(), tema, m_mensagens))
        mostraLista(m_navegacao.CarregandoMusicasDoTema, QStringLiteral("Músicas do tema \"%1\"").arg(tema),
                    MusicasDoTema, tema);
}

// The event's songs go under the root, whatever node is selected: under a song
// or a file they would stand among its groups.
void BandasMusicas::EscolheEvento(int codigo, const QString &nome)
{
    NavTreeModel &tree = m_navegacao.Arvore(TreeId::tvMusicas);
    if (!m_estado.Navegando() || !tree.FirstNode())
        return;
    tree.Select(tree.FirstNode());
    if (m_construtor.CriaNosMusicasDoEvento(tree, tree.FirstNode(), codigo, nome, m_mensagens))
        mostraLista(m_navegacao.CarregandoMusicasDoEvento, QStringLiteral("Músicas do evento \"%1\"").arg(nome),
                    MusicasDoEvento, codigo);
}

void BandasMusicas::EscolheMusica(int codigo)
{
    if (m_estado.Navegando())
        m_construtor.CriaNoUmaMusica(m_navegacao.Arvore(TreeId::tvMusicas), codigo, m_mensagens);
}

void BandasMusicas::Limpa()
{
    NavTreeModel &tree = m_navegacao.Arvore(TreeId::tvMusicas);
    NavTreeNode *raiz = tree.FirstNode();
    if (!m_estado.Navegando() || !raiz)
        return;
    tree.DeleteChildren(raiz);
    tree.SetHasChildren(raiz, false);
    // The list of one song that is none: the title and no rows.
    mostraLista(m_navegacao.CarregandoTodasAsMusicas, QStringLiteral("Músicas cadastradas"), AdicionaUmaMusica, 0);
}

// The list of a band replaces whatever the home page showed, the same node's
// list included.
void BandasMusicas::mostraLista(bool &carregando, const QString &titulo, Banda banda, const QVariant &parametro)
{
    NavTreeModel &tree = m_navegacao.Arvore(TreeId::tvMusicas);
    tree.Select(tree.FirstNode());
    // An invalid parameter stands for a list without :p, as for all songs. A code of 0 is still a
    // valid QVariant, so Limpa binds p = 0 and does not leave :p without a value.
    QVariantMap params;
    if (parametro.isValid())
        params.insert(QStringLiteral("p"), parametro);
    // This refers to a flag inside m_navegacao, raised while the page and its list change. It has
    // to come down again afterwards, so a return added in between would leave it raised.
    carregando = true;
    m_navegacao.MostraPagina(QString::fromLatin1(U_ChangeNode::kPaginaInicial));
    m_navegacao.AtualizaLstVwRegistros({titulo, ListaDeMusicas(banda), params, ArvoreMusicas::kImagemMusica, {}});
    carregando = false;
}
