/*
 * Connects the hymnals, Bible readings, themes and keywords to the menus, pages and node selection
 * of the main window. Registra builds one AcoesRepertorio on top of the data modules and the link
 * helper, and nearly everything registered afterwards is a lambda that calls it. Menu commands ask
 * it whether they are enabled and then run one of its methods; selecting a node calls its
 * positioning methods. This object has to outlive those lambdas, and the modules and tree given to
 * the constructor have to outlive this object.
 */
#include "music/RegistroRepertorio.h"

#include "core/frames/formIncluiFilho.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TMusicaEmPotencial.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "music/AcoesRepertorio.h"
#include "music/MarcadorDePalavraChave.h"
#include "music/PaginaHinario.h"
#include "music/PaginaLeituraBiblica.h"
#include "music/PaginaMusicaPotencial.h"
#include "music/PaginaTema.h"
#include "music/dtmTemas.h"
#include "music/formIncluiPalavrasChave.h"

#include <QApplication>
#include <QStringList>

using namespace NodeKind;

namespace {

// The chooser of one record to link to a theme, for one showing.
EntidadesFilhas::Escolha escolheNaJanela(const JetRecordset &candidatos, const QString &campoChave,
                                         const QString &campoNome, const QString &titulo)
{
    // The window reports its choice through a settings object. A new one for each showing means
    // that no earlier choice can be mistaken for this one.
    TMainSettings resultado;
    TfrmIncluiFilho janela(resultado, QApplication::applicationName(), QApplication::activeWindow());
    janela.SetTituloEntidade(titulo);
    janela.SetLista(candidatos, campoChave, campoNome);
    janela.exec();
    // The result of exec is not used; the first field says whether something was chosen, and the
    // code and name count only when it is true.
    return {resultado.EscolheuEntidade(), resultado.CodEntidadeFilha(), resultado.NomeEntidadeFilha()};
}


} // namespace

// The modules and the tree are kept as references and not owned. The help function may be empty,
// which is its default in the header.
RegistroRepertorio::RegistroRepertorio(TdmHinarios &hinarios, TdmMusicas &musicas, ArvoreRepertorio &arvore,
                                       AbreAjuda abreAjuda)
    : m_hinarios(hinarios), m_musicas(musicas), m_arvore(arvore), m_ajuda(std::move(abreAjuda))
{
}

// Defined here because the unique_ptr members need complete types to be destroyed, and the header
// only forward-declares them. The actions are declared last and so are destroyed first, before the
// themes module and link helper they were given.
RegistroRepertorio::~RegistroRepertorio() = default;

// Has to run before Acoes answers anything but null. The themes module and the link helper are
// created first because the actions are constructed with references to both.
void RegistroRepertorio::Registra(RegistrationPoints &pontos)
{
    m_temas = std::make_unique<TdmTemas>(pontos.sessao);
    // The chooser above is passed in as a function, so the link helper can ask for a record
    // without knowing the window.
    m_filhas = std::make_unique<EntidadesFilhas>(pontos.sessao, pontos.estado, escolheNaJanela);
    m_acoes = std::make_unique<AcoesRepertorio>(m_hinarios, *m_temas, m_musicas, m_arvore, *m_filhas, pontos.sessao,
                                                pontos.estado, pontos.navegacao);
    // Shows the keywords offered and answers those chosen. A cancelled window answers an empty
    // list, the same as accepting with nothing chosen, so the caller can't tell the two apart.
    m_acoes->SetEscolhePalavras([this](const QStringList &todas) {
        TfrmIncluiPalavrasChave janela(todas, QApplication::activeWindow());
        // Help is connected only when a function was given, because calling an empty std::function
        // throws.
        if (m_ajuda)
            janela.SetAjuda([this] { m_ajuda(QStringLiteral("Help/RelacionarTemasAPalavrasChave.htm")); });
        return janela.exec() == QDialog::Accepted ? janela.Escolhidas() : QStringList();
    });
    // The finds of a search list the songs found.
    pontos.navegacao.RegistraLista(TreeId::tvTemas, ntMusicasEncontradas, [](NavTreeNode *grupo) {
        // Collects the codes that go into the IN clause: child nodes with codes 12 and 7 give IN
        // (12,7). With no codes the clause becomes IN (0), since an empty pair of parentheses is
        // not valid SQL.
        QStringList codigos;
        // A null group ends the loop before its first turn, and children without data are passed
        // over.
        for (int i = 0; grupo && i < grupo->Count(); ++i)
            if (const TBasicNode *d = grupo->Item(i)->Data())
                codigos << QString::number(d->Codigo());
        // The group hangs under its theme, so the parent's text is the theme's name; without a
        // parent the title shows an empty name.
        const QString tema = grupo && grupo->Parent() ? grupo->Parent()->Text() : QString();
        // Only the codes of the nodes go into the statement, as numbers.
        return std::optional<HomeListRequest>(HomeListRequest{
            QStringLiteral("Músicas encontradas para o tema \"%1\"").arg(tema),
            QStringLiteral("SELECT Nome, Complemento, NumHino AS [Nº] FROM Musicas WHERE Codigo IN (%1) ORDER BY Nome")
                .arg(codigos.isEmpty() ? QStringLiteral("0") : codigos.join(QLatin1Char(','))),
            {}, 47, {}});
    });
    // Both methods dereference m_acoes and so have to follow its creation.
    registraAcoes(pontos);
    registraPaginas(pontos);
}

// Registers each command of the hymnals, readings, themes and keywords menus from one table, with
// AcoesRepertorio doing the work.
void RegistroRepertorio::registraAcoes(RegistrationPoints &pontos)
{
    AcoesRepertorio &a = *m_acoes;
    using R = AcoesRepertorio;
    // Makes the enabling test for commands that depend on the kind of the selected node within a
    // theme: no(ntMusica) gives a function that calls HabilitadaNoTema(ntMusica). The kind is
    // copied, as the test runs long after this call.
    const auto no = [&a](quint8 kind) { return [&a, kind] { return a.HabilitadaNoTema(kind); }; };
    const struct
    {
        const char *nome;
        const char *caption;
        const char *hint;
        // A pointer to a method without parameters or result, so a row names the method and the
        // loop below binds it to the object. A command that needs an argument would not fit this
        // table.
        void (AcoesRepertorio::*executa)();
        // Evaluated each time the menu asks, so tests such as a.Tema().ativa follow the current
        // editing state instead of the one at registration.
        std::function<bool()> habilitada;
    } acoes[] = {
        {"actHinarioNovo", "Novo Hinário", "Inclui hinário", &R::actHinarioNovo, [&a] { return a.HabilitadaHinarioNovo(); }},
        {"actHinarioAltera", "Altera", "Altera hinário selecionado", &R::actHinarioAltera,
         [&a] { return a.HabilitadaHinarioAlteraExclui(); }},
        {"actHinarioExclui", "Exclui", "Exclui hinário selecionado", &R::actHinarioExclui,
         [&a] { return a.HabilitadaHinarioAlteraExclui(); }},
        {"actHinarioSalva", "Salva", "Salva hinário incluído ou alterado", &R::actHinarioSalva,
         [&a] { return a.HabilitadaHinarioSalvaCancela(); }},
        {"actHinarioCancela", "Cancela", "Cancela inclusão/alteração de hinário ", &R::actHinarioCancela,
         [&a] { return a.HabilitadaHinarioSalvaCancela(); }},
        {"actLeituraBiblicaInclui", "Nova Leitura Bíblica", "", &R::actLeituraBiblicaInclui,
         [&a] { return a.HabilitadaLeituraInclui(); }},
        {"actLeituraBiblicaAltera", "Altera", "", &R::actLeituraBiblicaAltera, [&a] { return a.HabilitadaLeituraAltera(); }},
        {"actLeituraBiblicaExclui", "Exclui", "", &R::actLeituraBiblicaExclui, [&a] { return a.HabilitadaLeituraExclui(); }},
        {"actLeituraBiblicaSalva", "Salva", "", &R::actLeituraBiblicaSalva, [&a] { return a.HabilitadaLeituraSalvaCancela(); }},
        {"actLeituraBiblicaCancela", "Cancela", "", &R::actLeituraBiblicaCancela,
         [&a] { return a.HabilitadaLeituraSalvaCancela(); }},
        {"actTemaNovo", "Novo Tema", "Inclui tema", &R::actTemaNovo, [&a] { return a.HabilitadaTemaNovo(); }},
        {"actTemaExclui", "Exclui", "Exclui tema selecionado", &R::actTemaExclui, [&a] { return a.HabilitadaTemaExclui(); }},
        {"actTemaSalva", "Salva", "Salva tema incluído/alterado", &R::actTemaSalva, [&a] { return a.Tema().ativa; }},
        {"actTemaCancela", "Cancela", "", &R::actTemaCancela, [&a] { return a.Tema().ativa; }},
        {"actTemaBuscaMusicas", "Encontra Músicas",
         "Encontra músicas para o tema, tendo como base as palavras-chave do tema", &R::actTemaBuscaMusicas,
         [&a] { return a.HabilitadaBuscaMusicas(); }},
        {"actTemaNovaPalavraChave", "Adiciona Palavra-Chave", "Relaciona palavra-chave ao tema selecionado",
         &R::actTemaNovaPalavraChave, no(ntPalavrasChave)},
        {"actPalavraChaveNova", "Nova Palavra-Chave", "", &R::actPalavraChaveNova,
         [&a] { return a.HabilitadaPalavraChaveNova(); }},
        {"actPalavraChaveExclui", "Exclui", "", &R::actPalavraChaveExclui, [&a] { return a.HabilitadaPalavraChaveExclui(); }},
        {"actPalavraChaveSalva", "Salva", "", &R::actPalavraChaveSalva, [&a] { return a.PalavraChave().ativa; }},
        {"actPalavraChaveCancela", "Cancela", "", &R::actPalavraChaveCancela, [&a] { return a.PalavraChave().ativa; }},
        {"actMusicaIncluiNoTema", "Adiciona Música", "Inclui relacionamento entre o tema e a música selecionada",
         &R::actMusicaIncluiNoTema, no(ntMusicas)},
        {"actMusicaRemoveDoTema", "Remove do Tema", "Remove a música selecionada do tema", &R::actMusicaRemoveDoTema,
         no(ntMusica)},
        {"actLeituraBiblicaIncluiNoTema", "Adiciona ao Tema...", "", &R::actLeituraBiblicaIncluiNoTema,
         no(ntLeiturasDoTema)},
        {"actLeituraBiblicaRemoveDoTema", "Remove do Tema", "", &R::actLeituraBiblicaRemoveDoTema, no(ntLeitura)},
        {"actPalavraChaveRemoveDoTema", "Remove do Tema", "Remove a palavra chave selecionada do tema",
         &R::actPalavraChaveRemoveDoTema, no(ntPalavraChave)},
        {"actMusicaCandidataIncluiNoTema", "Adiciona ao Tema", "Adiciona a música candidata ao tema selecionado",
         &R::actMusicaCandidataIncluiNoTema, no(ntMusicaEmPotencial)},
        {"actMusicasEncontradasLimpa", "Limpa", "Limpa nó contendo músicas encontradas para o tema selecionado",
         &R::actMusicasEncontradasLimpa, no(ntMusicasEncontradas)},
    };
    // The method pointer is copied into the lambda as f, because the table is local and no longer
    // exists when the command runs. Captions and hints are read as UTF-8 for their accents.
    for (const auto &acao : acoes)
        pontos.menus.RegistraAcao(QString::fromLatin1(acao.nome),
                                  {QString::fromUtf8(acao.caption), QString::fromUtf8(acao.hint),
                                   [&a, f = acao.executa] { (a.*f)(); }, acao.habilitada});
}

// Registers what happens when a node is selected and how each page is built. The pages are made by
// factories, so none exists yet when this method returns.
void RegistroRepertorio::registraPaginas(RegistrationPoints &pontos)
{
    AcoesRepertorio &acoes = *m_acoes;
    U_ChangeNode &navegacao = pontos.navegacao;
    // A local reference lets the page factory capture the module itself and not this object.
    TdmHinarios &hinarios = m_hinarios;
    TSessao &sessao = pontos.sessao;
    const TMainSettings &settings = pontos.settings;
    // These four kinds are positioned through the actions alone and can be registered at once; the
    // found song needs its page and is registered further down, inside that page's factory.
    navegacao.RegistraPosicionamento(ntHinario, [&acoes](NavTreeNode *node) { acoes.PosicionaHinario(node); });
    navegacao.RegistraPosicionamento(ntLeitura, [&acoes](NavTreeNode *node) { acoes.PosicionaLeitura(node); });
    navegacao.RegistraPosicionamento(ntTema, [&acoes](NavTreeNode *node) { acoes.PosicionaTema(node); });
    navegacao.RegistraPosicionamento(ntPalavraChave, [&acoes](NavTreeNode *node) { acoes.PosicionaPalavraChave(node); });
    pontos.paginas.Registra(QStringLiteral("Hinario"), [&acoes, &sessao] { return new PaginaHinario(acoes, sessao); });
    pontos.paginas.Registra(QStringLiteral("LeituraBiblica"), [&acoes, &hinarios, &sessao] {
        return new PaginaLeituraBiblica(acoes, hinarios, sessao);
    });
    // The same class serves two pages; the flag is false for the theme page and true for the
    // keyword page.
    pontos.paginas.Registra(QStringLiteral("Tema"), [&acoes] { return new PaginaTema(acoes, false); });
    pontos.paginas.Registra(QStringLiteral("PalavraChave"), [&acoes] { return new PaginaTema(acoes, true); });
    pontos.paginas.Registra(QStringLiteral("MusicaPotencial"), [&acoes, &navegacao, &settings] {
        auto *pagina = new PaginaMusicaPotencial;
        // Colour, size and style of the search marks are read once, when the page is built, so a
        // later change of these settings doesn't reach a page that already exists.
        const FontStyles estilo = settings.EstiloPesquisa();
        pagina->SetFormatoDePesquisa(MarcadorDePalavraChave::FormatoDePesquisa(
            settings.CorFontePesquisa(), settings.TamFontePesquisa(), estilo.testFlag(FontStyle::Bold),
            estilo.testFlag(FontStyle::Italic), estilo.testFlag(FontStyle::Underline)));
        // Registered only now because the handler writes straight into this page. It keeps the
        // plain pointer, so the page has to stay alive for as long as such nodes can be selected.
        navegacao.RegistraPosicionamento(ntMusicaEmPotencial, [&acoes, pagina](NavTreeNode *node) {
            // The cast answers null for a missing node, a node without data or data of another
            // type, and the page then keeps what it was showing.
            if (const auto *achado = dynamic_cast<const TMusicaEmPotencial *>(node ? node->Data() : nullptr))
                pagina->Mostra(achado->CaminhoArquivo(), acoes.PalavrasDaMusicaEncontrada(node));
        });
        return pagina;
    });
}
