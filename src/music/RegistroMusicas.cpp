/*
 * Builds the objects that serve the songs trees, their menus and pages, and hooks them into the
 * registries of the main window. Registra creates the data modules first, then the tree builders,
 * then the actions that work on both, and hands references to them to the lambdas it stores in the
 * registries. Those lambdas run later, when a node is selected, a menu is used or a page is built,
 * so the RegistroMusicas object has to outlive their use. SetProcessos and SetAjuda must come
 * before Registra, which passes on what they set while it runs.
 */
#include "music/RegistroMusicas.h"

#include "core/db/JetRecordset.h"
#include "core/frames/formIncluiFilho.h"
#include "core/security/TSessao.h"
#include "core/services/DesktopProcessService.h"
#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "music/AcoesMusica.h"
#include "music/ArrasteMusica.h"
#include "music/ArquivosMusicais.h"
#include "music/ArvoreMusicas.h"
#include "music/ArvoreRepertorio.h"
#include "music/BandasMusicas.h"
#include "music/PaginaArquivoMusical.h"
#include "music/PaginaMusica.h"
#include "music/IconesDeArquivo.h"
#include "music/RegistroRepertorio.h"
#include "music/TabelaTonalidades.h"
#include "music/dtmHinarios.h"
#include "music/dtmMusicas.h"
#include "music/formIncluiAutores.h"
#include "music/framVisualizarMusicas.h"

#include <QApplication>

using namespace NodeKind;

// Both are defined here because the header only forward-declares the classes held by unique_ptr,
// and destroying those pointers needs the complete types included above. The members are destroyed
// in reverse order of declaration, so the actions, bands and drag helper go before the trees and
// data modules they refer to; keep that order in the header when adding a member.
RegistroMusicas::RegistroMusicas() = default;
RegistroMusicas::~RegistroMusicas() = default;

// Answers null until Registra has reached its last step, where the object asked here is created,
// so callers have to expect null before registration.
AcoesRepertorio *RegistroMusicas::Repertorio() const
{
    return m_registroRepertorio ? m_registroRepertorio->Acoes() : nullptr;
}

// Creates everything in order of dependency: each make_unique below dereferences only pointers
// filled in by earlier lines, so moving one up could dereference a null pointer.
void RegistroMusicas::Registra(RegistrationPoints &pontos)
{
    // The desktop service is created only when SetProcessos gave none, and m_desktop keeps it
    // alive for the actions. A service set after Registra would not reach the actions, which
    // receive theirs at construction.
    if (!m_processos) {
        m_desktop = std::make_unique<DesktopProcessService>();
        m_processos = m_desktop.get();
    }
    m_dm = std::make_unique<TdmMusicas>(pontos.sessao);
    const TMainSettings &settings = pontos.settings;
    // The data module gets a function instead of a value, so each time it asks it sees the setting
    // as it is then. The settings object is held by reference and has to outlive m_dm.
    m_dm->SetUsuariosEdicaoImportados([&settings] { return settings.UsuariosEdicaoImportados(); });
    m_hinarios = std::make_unique<TdmHinarios>(pontos.sessao);
    m_arquivos = std::make_unique<ArquivosMusicais>(pontos.sessao);
    m_icones = std::make_unique<IconesDeArquivo>(pontos.icones);
    // The songs tree comes before the hymnals tree and the actions because both are constructed
    // with it; the icons come before the tree for the same reason.
    m_arvore = std::make_unique<ArvoreMusicas>(pontos.sessao.Conexao(), pontos.arvores, *m_icones);
    m_arvore->Registra(pontos.arvores.Registry());
    m_repertorio = std::make_unique<ArvoreRepertorio>(pontos.sessao.Conexao(), pontos.arvores, *m_arvore);
    m_repertorio->Registra(pontos.arvores.Registry());
    m_acoes = std::make_unique<AcoesMusica>(*m_dm, *m_arquivos, *m_arvore, pontos.sessao, pontos.settings,
                                            pontos.estado, pontos.navegacao, *m_processos);
    AcoesMusica &acoes = *m_acoes;
    // The chooser of a file's user: the choice comes back through settings of its own.
    TMainSettings &escolha = m_escolhaDoFilho;
    // Answers the code and name of the chosen row, or nullopt when the window closes without a
    // choice. The rows offered need the columns Codigo and Nome.
    acoes.SetEscolha([&escolha](const QString &titulo, const JetRecordset &linhas)
                         -> std::optional<std::pair<int, QString>> {
        // m_escolhaDoFilho lives as long as this object, so the flag is cleared before each
        // showing; otherwise a choice made earlier could pass for the answer of a window that was
        // just cancelled.
        escolha.SetEscolheuEntidade(false);
        // There may be no active window, and then the dialog opens without a parent and with an
        // empty title instead of dereferencing null.
        QWidget *janela = QApplication::activeWindow();
        TfrmIncluiFilho dialogo(escolha, janela ? janela->windowTitle() : QString(), janela);
        dialogo.SetTituloEntidade(titulo);
        dialogo.SetLista(linhas, QStringLiteral("Codigo"), QStringLiteral("Nome"));
        dialogo.exec();
        // The flag in the settings decides, not the result of exec, which is ignored.
        if (!escolha.EscolheuEntidade())
            return std::nullopt;
        return std::pair{escolha.CodEntidadeFilha(), escolha.NomeEntidadeFilha()};
    });
    // Selecting a song node goes through PosicionaMusica, while the nodes of every file kind in
    // Tipos share MostraArquivo, which gets the node itself. A kind added to that table is
    // therefore covered here, and in registraPaginas, without further code.
    pontos.navegacao.RegistraPosicionamento(ntMusica, [&acoes](NavTreeNode *node) { acoes.PosicionaMusica(node); });
    for (const ArquivosMusicais::Tipo &t : ArquivosMusicais::Tipos())
        pontos.navegacao.RegistraPosicionamento(t.no, [&acoes](NavTreeNode *node) { acoes.MostraArquivo(node); });
    // The songs root lists every song.
    pontos.navegacao.RegistraLista(TreeId::tvMusicas, ntMusicas, [](NavTreeNode *) {
        // The node is ignored since the list is the same for the whole root; the request is made
        // up anew each time the list is asked for.
        return std::optional<HomeListRequest>(HomeListRequest{QStringLiteral("Músicas cadastradas"),
                                                              BandasMusicas::ListaDeMusicas(BandasMusicas::TodasAsMusicas),
                                                              {}, ArvoreMusicas::kImagemMusica, {}});
    });
    // A song dragged in the songs tree goes before the node it is dropped on.
    m_arraste = std::make_unique<ArrasteMusica>(pontos.estado, pontos.navegacao);
    ArrasteMusica &arraste = *m_arraste;
    U_ChangeNode &navegacao = pontos.navegacao;
    // The first function decides whether the dragged node may be dropped on the target, the second
    // carries out the drop.
    pontos.ganchos.RegistraArraste(
        TreeId::tvMusicas,
        {[&arraste](NavTreeNode *origem, NavTreeNode *destino) { return arraste.Aceita(origem, destino); },
         [&arraste, &navegacao](NavTreeNode *origem, NavTreeNode *destino) {
             // The tree widget is looked up at the moment of the drop, so it need not be available
             // while registering.
             arraste.Solta(navegacao.Arvore(TreeId::tvMusicas), origem, destino);
         }});
    // The bands have to be registered before the actions, because registraAcoes dereferences
    // m_bandas for the command that clears the tree.
    registraBandas(pontos);
    registraAcoes(pontos);
    registraTransposicoes(pontos);
    registraPaginas(pontos);
    // Comes last because it takes the hymnals module, the songs module and the hymnals tree
    // created above. The help function is passed by value, so a later SetAjuda would not change
    // the one used there.
    m_registroRepertorio = std::make_unique<RegistroRepertorio>(*m_hinarios, *m_dm, *m_repertorio, m_ajuda);
    m_registroRepertorio->Registra(pontos);
}

// Registers the menu commands from two local tables plus two commands written out singly. Each
// command is a name, a caption, a hint, the function to run and the test that enables it.
void RegistroMusicas::registraAcoes(RegistrationPoints &pontos)
{
    AcoesMusica &a = *m_acoes;
    using Modo = AcoesMusica::Modo;
    // One row per plain command. Captions such as "Altera" repeat, so only the name tells the
    // commands apart. The functions are copied into the registry, which lets this table disappear
    // when the method ends.
    const struct
    {
        const char *nome;
        const char *caption;
        std::function<void()> executa;
        std::function<bool()> habilitada;
    } acoes[] = {
        {"actMusicaNova", "Nova Música", [&a] { a.actMusicaNova(); }, [&a] { return a.HabilitadaNova(); }},
        {"actMusicaAltera", "Altera", [&a] { a.actMusicaAltera(); }, [&a] { return a.HabilitadaAlteraExclui(); }},
        {"actMusicaExclui", "Exclui", [&a] { a.actMusicaExclui(); }, [&a] { return a.HabilitadaAlteraExclui(); }},
        {"actMusicaSalva", "Salva", [&a] { a.actMusicaSalva(); }, [&a] { return a.HabilitadaSalvaCancela(); }},
        {"actMusicaCancela", "Cancela", [&a] { a.actMusicaCancela(); }, [&a] { return a.HabilitadaSalvaCancela(); }},
        {"actArquivoMusicalAltera", "Altera", [&a] { a.actArquivoMusicalAltera(); }, [&a] { return a.HabilitadaArquivo(); }},
        {"actArquivoMusicalRemoveDaMusica", "Remove Arquivo", [&a] { a.actArquivoMusicalRemoveDaMusica(); },
         [&a] { return a.HabilitadaArquivo(); }},
        {"actArquivoMusicalSalva", "Salva", [&a] { a.actArquivoMusicalSalva(); },
         [&a] { return a.HabilitadaSalvaCancelaArquivo(); }},
        {"actArquivoMusicalCancela", "Cancela", [&a] { a.actArquivoMusicalCancela(); },
         [&a] { return a.HabilitadaSalvaCancelaArquivo(); }},
        {"actArquivoMusicalAbrir", "Abre", [&a] { a.actArquivoMusicalAbrir(); }, [&a] { return a.HabilitadaArquivo(); }},
        {"actAbrirCom", "Abre com...", [&a] { a.actArquivoMusicalAbreCom(); }, [&a] { return a.HabilitadaArquivo(); }},
        {"actArquivoMusicalRenomear", "Renomeia...", [&a] { a.actArquivoMusicalRenomear(); },
         [&a] { return a.HabilitadaArquivo(); }},
        {"actArquivoAltera", "Altera", [&a] { a.actArquivoAltera(); }, [&a] { return a.HabilitadaVinculo(); }},
        {"actArquivoSalva", "Salva", [&a] { a.actArquivoSalva(); }, [&a] { return a.HabilitadaSalvaCancelaVinculo(); }},
        {"actArquivoExclui", "Exclui", [&a] { a.actArquivoExclui(); }, [&a] { return a.HabilitadaVinculo(); }},
        {"actArquivoCancela", "Cancela", [&a] { a.actArquivoCancela(); }, [&a] { return a.HabilitadaSalvaCancelaVinculo(); }},
        {"actHarmoniaCriaLetra", "Cria Letra", [&a] { a.actHarmoniaCriaLetra(); }, [&a] { return a.HabilitadaCriaLetra(); }},
        {"actArquivoMusicalAdicionaParticipante", "Adiciona...", [&a] { a.actArquivoMusicalAdicionaParticipante(); },
         [&a] { return a.HabilitadaAdicionaUsuario(); }},
        {"actArquivoMusicalRemoveParticipante", "Remove", [&a] { a.actArquivoMusicalRemoveParticipante(); },
         [&a] { return a.HabilitadaRemoveUsuario(); }},
    };
    TdmHinarios &hinarios = *m_hinarios;
    TSessao &sessao = pontos.sessao;
    // Written outside the table because it needs the hymnals module and the session instead of the
    // song actions. The window is built anew at each use, and the command is enabled only while no
    // record is being edited.
    pontos.menus.RegistraAcao(QStringLiteral("actCadAutores"),
                              {QStringLiteral("Cadastramento de Autores"), QString(),
                               [&hinarios, &sessao] {
                                   TfrmIncluiAutores janela(hinarios, sessao.Mensagens(), QApplication::activeWindow());
                                   janela.exec();
                               },
                               [&estado = pontos.estado] { return estado.Navegando(); }});
    BandasMusicas &bandas = *m_bandas;
    // Clearing the tree shares its enabling test with "Nova Música", so the two are enabled and
    // disabled together.
    pontos.menus.RegistraAcao(QStringLiteral("actMusicasLimpa"),
                              {QStringLiteral("Limpa"),
                               QStringLiteral("Retira (sem excluir) todas as músicas presentes na árvore para uma nova consulta"),
                               [&bandas] { bandas.Limpa(); }, [&a] { return a.HabilitadaNova(); }});
    // Names are plain ASCII and can be read as Latin-1; captions contain accents, as in "Nova
    // Música", and have to be read as UTF-8 to show correctly.
    for (const auto &acao : acoes)
        pontos.menus.RegistraAcao(QString::fromLatin1(acao.nome),
                                  {QString::fromUtf8(acao.caption), QString(), acao.executa, acao.habilitada});
    // Adding a file: each kind's group, a new text, an existing text or another file.
    const struct
    {
        const char *nome;
        const char *caption;
        // Goes to IncluiArquivoMusical and to the enabling test as a QChar. H, L and P have three
        // rows each, one per mode; M and A have a single row with Modo::Nenhum.
        char tipo;
        Modo modo;
    } inclusoes[] = {
        {"actHarmoniaRTFCriaNovo", "Criar Arquivo .rtf (recomendado)", 'H', Modo::NovoTexto},
        {"actHarmoniaRTFIncluiArquivo", "Inclui Arquivo .rtf ou .txt Existente", 'H', Modo::TextoExistente},
        {"actHarmoniaOutrosNovo", "Inclui Outros Tipos de Arquivo", 'H', Modo::OutroArquivo},
        {"actLetraRTFCriaNovo", "Criar Arquivo .rtf (recomendado)", 'L', Modo::NovoTexto},
        {"actLetraRTFIncluiArquivo", "Inclui Arquivo .rtf ou .txt Existente", 'L', Modo::TextoExistente},
        {"actLetraOutrosNovo", "Inclui Outros Tipos de Arquivo", 'L', Modo::OutroArquivo},
        {"actPartituraRTFCriaNovo", "Criar Arquivo .rtf (colando partitura scaneada)", 'P', Modo::NovoTexto},
        {"actPartituraRTFIncluiArquivo", "Inclui Arquivo .rtf Existente", 'P', Modo::TextoExistente},
        {"actPartituraOutrosNovo", "Incluir Outros Tipos de Arquivo (recomendado)", 'P', Modo::OutroArquivo},
        {"actArqMIDIAdiciona", "Adiciona Arranjo Musical", 'M', Modo::Nenhum},
        {"actArqAudioAdiciona", "Adiciona Gravação Digitalizada", 'A', Modo::Nenhum},
    };
    for (const auto &i : inclusoes) {
        // Kind and mode are copied into locals and captured by value, since the row belongs to a
        // table that is gone by the time the command runs.
        const QChar tipo = QLatin1Char(i.tipo);
        const Modo modo = i.modo;
        // The enabling test looks only at the kind, not at the mode, so the three commands of H,
        // for example, are enabled or disabled together.
        pontos.menus.RegistraAcao(QString::fromLatin1(i.nome),
                                  {QString::fromUtf8(i.caption), QString(), [&a, tipo, modo] { a.IncluiArquivoMusical(tipo, modo); },
                                   [&a, tipo] { return a.HabilitadaInclusaoArquivo(tipo); }});
    }
}

// The bands of the songs view, under the songs tree; they rest while a record is edited.
void RegistroMusicas::registraBandas(RegistrationPoints &pontos)
{
    // Created here and not in Registra itself, but still before registraAcoes, which uses it.
    m_bandas = std::make_unique<BandasMusicas>(*m_arvore, pontos.navegacao, pontos.estado, pontos.sessao.Conexao(),
                                               pontos.sessao.Mensagens());
    BandasMusicas &bandas = *m_bandas;
    RecordStateProtocol &estado = pontos.estado;
    // Registers a factory, not a panel: the panel is created when the registry calls the function,
    // under the page that belongs to the songs tree.
    pontos.paginas.RegistraPainel(TreePages::PaginaDaArvore(TreeId::tvMusicas), [&bandas, &estado] {
        auto *painel = new TfraVisualizarMusicas(bandas);
        // The panel is the context object of the connection, so Qt drops it when the panel is
        // destroyed and the lambda never touches a dead pointer. The state is applied only on a
        // change; a new panel starts with its own default.
        QObject::connect(&estado, &RecordStateProtocol::formStatusChanged, painel,
                         [painel, &estado] { painel->setEnabled(estado.Navegando()); });
        return painel;
    });
}

// The 26 keys of "Transpõe para" and of "Nova Cifra Transposta em"; a chart
// is offered only the keys of its own mode.
void RegistroMusicas::registraTransposicoes(RegistrationPoints &pontos)
{
    AcoesMusica &a = *m_acoes;
    for (const QString &tom : TabelaTonalidades::Tons()) {
        QString sufixo = tom;
        // The item names spell the sharp sign as "Sus": a key written C# gives mnItTranspCSus and
        // mnItNovaTranspCSus, while a key without a sharp is appended as it is. The caption keeps
        // the original spelling.
        sufixo.replace(QLatin1Char('#'), QStringLiteral("Sus"));
        // Each key gets two commands: with false the selected chart itself is transposed, with
        // true the transposition goes into a new file.
        for (const bool copia : {false, true}) {
            const QString nome = (copia ? QStringLiteral("mnItNovaTransp") : QStringLiteral("mnItTransp")) + sufixo;
            // Visibility and enabling are separate tests. The key alone decides whether the item
            // is shown; whether it is enabled also depends on copia. The lambdas copy tom and
            // copia because both change with each turn of the loops.
            pontos.menus.RegistraVisibilidade(nome, [&a, tom] { return a.TomNoModoDaCifra(tom); });
            pontos.menus.RegistraAcao(
                nome,
                {tom,
                 copia ? QStringLiteral("Cria novo arquivo de cifra a partir da transposição da harmonia selecionada")
                       : QStringLiteral("Transpõe a harmonia selecionada para o tom escolhido"),
                 [&a, tom, copia] { a.TranspoeCifra(tom, copia); },
                 [&a, tom, copia] { return a.HabilitadaTransposicao(tom, copia); }});
        }
    }
}

void RegistroMusicas::registraPaginas(RegistrationPoints &pontos)
{
    AcoesMusica &acoes = *m_acoes;
    TdmMusicas &dm = *m_dm;
    TdmHinarios &hinarios = *m_hinarios;
    TSessao &sessao = pontos.sessao;
    // The registry keeps the function and calls it when the page is needed, so no page is created
    // during registration. The captured references point to objects owned by this class or by the
    // session, not to pontos.
    pontos.paginas.Registra(QStringLiteral("Musica"), [&acoes, &dm, &hinarios, &sessao] {
        return new PaginaMusica(acoes, dm, hinarios, sessao);
    });
    for (const ArquivosMusicais::Tipo &t : ArquivosMusicais::Tipos()) {
        // One page class serves every file kind; the code copied here is what tells the pages
        // apart.
        const QChar tipo = t.codigo;
        pontos.paginas.Registra(QString::fromLatin1(t.pagina), [&acoes, tipo] { return new PaginaArquivoMusical(acoes, tipo); });
    }
}
