/*
 * Gives the popup menu of a tree node and the items that menu holds. A tree and a node kind are
 * first turned into a menu name, and that name is then looked up in a table parsed once from the
 * compact texts below. The two steps meet only in the name, so a name returned by the kind
 * switches must be spelled exactly as in the texts; otherwise the lookup finds nothing and gives
 * an empty list. The parsed table is shared by all callers and is not changed after it is built.
 */
#include "mainwindow/popups/PopupMenus.h"

#include <QHash>
#include <QStringList>

#include <utility>

namespace PopupMenus {

namespace {

// The menus written compactly: items separated by "|"; "-" a separator;
// "act...=Caption" an action with this menu's caption; "\"Caption" an item
// with its own handler; "Caption{actA,actB}" a submenu; "#Entity" the
// entity's block of change, delete, save and cancel.
const std::pair<const char *, const char *> kMenus[] = {
    {"pumEquipe", "#Equipe|-|actEquipeNova|-|actImprimeOrganograma|-|actEquipeAdicionaParticFuncoes=Adiciona Participantes/Qualificações...|\"Transfere/Remove Participantes...|-|actAtualizaNoArvore"},
    {"pumEquipes", "actEquipeNova|actImprimeOrganograma|-|actAtualizaNoArvore"},
    {"pumFornecedores", "#Equipe|-|actEquipeNova=Novo Grupo de Fornecedores|-|actEquipeAdicionaParticFuncoes=Adiciona Fornecedores...|-|actAtualizaNoArvore"},
    {"pumParticipanteXFuncaoDaEquipe", "actEquipeRemoveParticFuncao|-|actParticipanteAltera|actParticipanteSalva|actParticipanteCancela"},
    {"pumParticipante", "#Participante|-|actImprimeRede|actExcluiFamiliar|actRemoveParticXFuncaoDaPessoaJur|actAdicionaFilho=Inclui Afiliado(s)|actEquipeAdicionaParticFuncoes=Adiciona Pessoas/Funções...|-|actAtualizaNoArvore"},
    {"pumParticipantes", "actParticipanteNovo=Novo|-|\"Filtra...|\"Muda Filtro...|\"Limpa Registros|-|\"Buscar pelo Nº Id...|\"Buscar pelo Cód. Contribuinte...|-|actAtualizaNoArvore"},
    {"pumFamilia", "actNovoFamiliar|-|actAtualizaNoArvore"},
    {"pumEquipesDoParticipante", "actParticipanteNovaEquipe=Adiciona  Participante à Equipe(s)...|-|actAtualizaNoArvore"},
    {"pumFuncoesDoParticipante", "actParticipanteNovaFuncao|-|actAtualizaNoArvore"},
    {"pumFuncaoDoParticipante", "actFuncaoRemove"},
    {"pumFuncao", "#Funcao"},
    {"pumFuncoes", "actFuncaoNova|-|actAtualizaNoArvore"},
    {"pumParticipantesDaFuncao", "actAtualizaNoArvore"},
    {"pumHistoricoDeEventos", "actAtualizaNoArvore"},
    {"pumEventosDoHistorico", "actAtualizaNoArvore"},
    {"pumTemasDaMusica", "actAtualizaNoArvore"},
    {"pumRecursosDoEvento", "actAtualizaNoArvore"},
    {"pumParticipanteDaFuncao", "actParticipanteXFuncaoAltera=Altera Ajuste e Configuração de Som|actParticipanteXFuncaoSalva|actParticipanteXFuncaoCancela|-|actParticipanteAltera|actParticipanteSalva|actParticipanteCancela"},
    {"pumTiposRecursoTecnicoDaFuncao", "actFuncaoAdicionaTipoRecusoTecnico=Adiciona...|-|actAtualizaNoArvore"},
    {"pumTipoRecursoTecnicoDaFuncao", "actFuncaoRemoveTipoRecusoTecnico"},
    {"pumTemas", "actTemaNovo|-|actAtualizaNoArvore"},
    {"pumTema", "actTemaExclui|actTemaSalva|actTemaCancela|-|actTemaBuscaMusicas"},
    {"pumMusicasDoTema", "actMusicaIncluiNoTema=Adiciona Música...|-|actAtualizaNoArvore"},
    {"pumMusicaDoTema", "actMusicaRemoveDoTema"},
    {"pumLeituraaDoTema", "actLeituraBiblicaRemoveDoTema=Remove do Tema"},
    {"pumMusicasEncontradasParaOTema", "actMusicasEncontradasLimpa"},
    {"pumMusicaCandidata", "actMusicaCandidataIncluiNoTema"},
    {"pumLeiturasDoTema", "actLeituraBiblicaIncluiNoTema=Adiciona Leitura...|-|actAtualizaNoArvore"},
    {"pumPalavrasChaveDoTema", "actTemaNovaPalavraChave=Adiciona Palavra-Chave...|-|actAtualizaNoArvore"},
    {"pumPalavraChaveDoTema", "actPalavraChaveRemoveDoTema"},
    {"pumPalavrasChave", "actPalavraChaveNova|-|actAtualizaNoArvore"},
    {"pumPalavraChave", "actPalavraChaveExclui|actPalavraChaveSalva|actPalavraChaveCancela|-|actAtualizaNoArvore"},
    {"pumMusicas", "actMusicaNova|actMusicasLimpa"},
    {"pumMusica", "#Musica"},
    {"pumHarmonias", "Adiciona Cifra{actHarmoniaRTFCriaNovo,actHarmoniaRTFIncluiArquivo,actHarmoniaOutrosNovo}|-|actAtualizaNoArvore"},
    {"pumLetras", "Adiciona Letra{actLetraRTFCriaNovo,actLetraRTFIncluiArquivo,actLetraOutrosNovo}|-|actAtualizaNoArvore"},
    {"pumPartituras", "Adiciona Partitura{actPartituraRTFCriaNovo,actPartituraRTFIncluiArquivo,actPartituraOutrosNovo}|-|actAtualizaNoArvore"},
    {"pumArqsMIDI", "actArqMIDIAdiciona|-|actAtualizaNoArvore"},
    {"pumArqsAudio", "actArqAudioAdiciona|-|actAtualizaNoArvore"},
    {"pumHarmonia", "Nova Cifra Transposta em{mnItNovaTranspC,mnItNovaTranspCSus,mnItNovaTranspDb,mnItNovaTranspD,mnItNovaTranspEb,mnItNovaTranspE,mnItNovaTranspF,mnItNovaTranspFSus,mnItNovaTranspGb,mnItNovaTranspG,mnItNovaTranspAb,mnItNovaTranspA,mnItNovaTranspBb,mnItNovaTranspB,mnItNovaTranspCm,mnItNovaTranspCSusm,mnItNovaTranspDm,mnItNovaTranspEbm,mnItNovaTranspEm,mnItNovaTranspFm,mnItNovaTranspFSusm,mnItNovaTranspGm,mnItNovaTranspAbm,mnItNovaTranspAm,mnItNovaTranspBbm,mnItNovaTranspBm}|Transpõe para{mnItTranspC,mnItTranspCSus,mnItTranspDb,mnItTranspD,mnItTranspEb,mnItTranspE,mnItTranspF,mnItTranspFSus,mnItTranspGb,mnItTranspG,mnItTranspAb,mnItTranspA,mnItTranspBb,mnItTranspB,mnItTranspCm,mnItTranspCSusm,mnItTranspDm,mnItTranspEbm,mnItTranspEm,mnItTranspFm,mnItTranspFSusm,mnItTranspGm,mnItTranspAbm,mnItTranspAm,mnItTranspBbm,mnItTranspBm}|-|%|-|actHarmoniaCriaLetra|-|actArquivoMusicalAbrir|actAbrirCom|-|actArquivoMusicalRenomear=Renomeia..."},
    {"pumPartitura", "%|-|actArquivoMusicalAbrir|actPartituraAbrePDF=Abre no Visualizador PDF/MIDI Player|actAbrirCom|-|actArquivoMusicalRenomear=Renomeia..."},
    {"pumLetra", "%|-|actArquivoMusicalAbrir|actAbrirCom|actLetraAbrePPT|-|actArquivoMusicalRenomear=Renomeia...|-|actLetraExportaParaPPT=Cria Arquivo para Datashow (MS Power Point)..."},
    {"pumArqMIDI", "%|-|actArqMIDIToca|actArquivoMusicalAbrir|actAbrirCom|-|actArquivoMusicalRenomear=Renomeia..."},
    {"pumArqAudio", "%|-|actArquivoMusicalAbrir|actAbrirCom|-|actArquivoMusicalRenomear=Renomeia..."},
    {"pumParticipantesDoArquivo", "actArquivoMusicalAdicionaParticipante=Adiciona...|-|actAtualizaNoArvore"},
    {"pumEquipesDoArquivo", "actArquivoMusicalAdicionaParticipante=Adiciona Equipe...|-|actAtualizaNoArvore"},
    {"pumParticipanteDoArquivo", "actArquivoMusicalRemoveParticipante|-|actParticipanteAltera|actParticipanteSalva|actParticipanteCancela"},
    {"pumEquipeDoArquivo", "actArquivoMusicalRemoveParticipante=Remove Equipe"},
    {"pumHinarios", "actHinarioNovo|-|actAtualizaNoArvore"},
    {"pumHinario", "#Hinario|-|actMusicaNova|actLeituraBiblicaInclui|-|actAtualizaNoArvore|-|\"Comparativo KTV X CC|\"Comparativo Congregacional X Facilitado|\"Tabela de Autores"},
    {"pumLeituraBiblica", "#LeituraBiblica"},
    {"pumTiposEvento", "actTipoEventoNovo|-|actAtualizaNoArvore"},
    {"pumTipoEvento", "#TipoEvento"},
    {"pumAgenda", "actEventoNovo|-|actAtualizaNoArvore"},
    {"pumSubeventos", "actEventoNovo=Novo Subevento|-|actAtualizaNoArvore"},
    {"pumEvento", "#Evento|-|actMusicaExecutadaAlocaRecursos|-|actEventoAbreLiturgia|actEventoAbreBoletim|-|E-mail{actEmailProgramacaoMusical,actEmailRecursosTecnicos,actEmailRecursosTecnicosDaIgreja}|-|actAtualizaNoArvore"},
    {"pumMusicaExecutada", "#MusicaExecutada"},
    {"pumMusicasDoEvento", "actMusicaExecutadaNova|-|actMusicasExecutadasAdicionaParticipantesXFuncoes|actAlocacaoDeEquipes|-|actSequenciaMusicas|-|actAtualizaNoArvore"},
    {"pumParticipantesDaMusica", "actMusicaExecutadaAdicionaParticipantesXFuncoes|-|actAtualizaNoArvore"},
    {"pumParticipanteDaMusica", "actMusicaExecutadaRemoveParticipante"},
    {"pumEquipesDaMusica", "actEquipeAdicionaNaMusica|-|actAtualizaNoArvore"},
    {"pumEquipeDaMusica", "actEquipeRemoveDaMusica"},
    {"pumParticsXFuncoesNoEvento", "actEventoAlocaParticipantesXFuncoes|-|actAtualizaNoArvore"},
    {"pumParticXFuncaoNoEvento", "actParticFuncaoDoEventoRemove|-|actParticipanteAltera|actParticipanteSalva|actParticipanteCancela"},
    {"pumEquipesNoEvento", "actAlocacaoDeEquipes|-|actAtualizaNoArvore"},
    {"pumEquipeNoEvento", "actEquipeDoEventoRemove"},
    {"pumTiposRecursoTecnico", "actTipoRecursoTecnicoNovo|-|actLocalizarItem|-|actAtualizaNoArvore"},
    {"pumTipoRecursoTecnico", "#TipoRecursoTecnico|-|actRecursoTecnicoNovo|-|actLocalizarItem|-|actUltNoPat|-|actAtualizaNoArvore"},
    {"pumRecursoTecnico", "#RecursoTecnico|-|actRecursoReservadoNovo|-|actLocalizarItem|-|actUltNoPat|-|actAtualizaNoArvore"},
    {"pumReservaRecursoTecnico", "#RecursoReservado"},
};

// Makes an action item from "name" or "name=Caption", splitting at the first "=" so that a later
// one stays in the caption. "actParticipanteNovo=Novo" splits at position 19 into the action
// actParticipanteNovo and the caption "Novo".
Item acao(const QString &texto)
{
    const int igual = texto.indexOf(QLatin1Char('='));
    // Without "=" the caption field stays empty: this menu gives no caption of its own for the
    // action.
    if (igual < 0)
        return {Item::Tipo::Acao, texto, QString(), {}};
    return {Item::Tipo::Acao, texto.left(igual), texto.mid(igual + 1), {}};
}

// Parses one piece between "|" marks and appends what it stands for, which may be several items.
// The first string of an item depends on its type: the action's name for an action, the visible
// caption for a submenu or an item with its own handler. The order of the tests matters: the
// leading quote is looked for before the closing brace, so a quoted caption may end in "}", while
// a plain action's caption may not, as it would be taken for a submenu.
void adiciona(QVector<Item> &itens, const QString &texto)
{
    if (texto == QLatin1String("-")) {
        itens.append({Item::Tipo::Separador, QString(), QString(), {}});
    } else if (texto.startsWith(QLatin1Char('#')) || texto == QLatin1String("%")) {
        // The entity's four actions; "%" the song files' own four and their link to the song.
        if (texto == QLatin1String("%")) {
            // The order of the names here is the order of the items in the menu. These are written
            // out because they don't follow the entity pattern: the second step is RemoveDaMusica,
            // not Exclui.
            for (const char *a : {"actArquivoMusicalAltera", "actArquivoMusicalRemoveDaMusica",
                                  "actArquivoMusicalSalva", "actArquivoMusicalCancela"})
                itens.append(acao(QLatin1String(a)));
            // The song's link to the file, on its own beside the file's block.
            Item vinculo{Item::Tipo::Submenu, QStringLiteral("Vínculo com a Música"), QString(), {}};
            // These act on actArquivo..., not actArquivoMusical..., so they are kept in a submenu
            // where they can't be mistaken for the four above.
            for (const char *a : {"actArquivoAltera", "actArquivoSalva", "actArquivoExclui", "actArquivoCancela"})
                vinculo.itens.append(acao(QLatin1String(a)));
            itens.append(vinculo);
            // Must leave here: going on would take "%" for an entity with an empty name and add
            // four more actions, such as "actAltera".
            return;
        }
        // Drops the "#" and builds the names by pattern: "#Equipe" gives actEquipeAltera,
        // actEquipeExclui, actEquipeSalva and actEquipeCancela. An entity written this way needs
        // its actions named to that pattern.
        const QString entidade = texto.mid(1);
        for (const char *passo : {"Altera", "Exclui", "Salva", "Cancela"})
            itens.append(acao(QStringLiteral("act") + entidade + QLatin1String(passo)));
    } else if (texto.startsWith(QLatin1Char('"'))) {
        // Only the leading quote is cut off. The rest is the caption and is not searched for "=",
        // so it can hold one.
        itens.append({Item::Tipo::Proprio, texto.mid(1), QString(), {}});
    } else if (texto.endsWith(QLatin1Char('}'))) {
        // The text before "{" is the caption; the length leaves out the caption and both braces.
        // For "X{a,b}" the size is 6 and the brace is at 1, so mid(2, 3) gives "a,b". The parts
        // are split at commas and go through the action parser, so they may carry a caption with
        // "=", but not a comma inside it, nor a separator or a further submenu.
        const int abre = texto.indexOf(QLatin1Char('{'));
        Item sub{Item::Tipo::Submenu, texto.left(abre), QString(), {}};
        for (const QString &a : texto.mid(abre + 1, texto.size() - abre - 2).split(QLatin1Char(',')))
            sub.itens.append(acao(a));
        itens.append(sub);
    } else {
        itens.append(acao(texto));
    }
}

// The parsed menus by name. The static is filled by the first call and kept until the program
// ends, so references into it stay valid between calls; C++ also makes that first filling happen
// once even if threads race for it.
const QHash<QString, QVector<Item>> &tabela()
{
    static const QHash<QString, QVector<Item>> menus = [] {
        QHash<QString, QVector<Item>> m;
        for (const auto &[nome, itens] : kMenus) {
            QVector<Item> lista;
            // The captions hold accented letters, so the items are read as UTF-8; the menu names
            // are plain ASCII, for which Latin-1 is enough.
            const QString texto = QString::fromUtf8(itens);
            // Splitting an empty text would still give one empty part, which would become an
            // action without a name; the test leaves such a menu with no items instead.
            if (!texto.isEmpty())
                for (const QString &parte : texto.split(QLatin1Char('|')))
                    adiciona(lista, parte);
            // A name written twice in the texts would keep only its later entry, as insert
            // replaces the value of an existing key.
            m.insert(QString::fromLatin1(nome), lista);
        }
        return m;
    }();
    return menus;
}

// Null means that the kind has no menu here, and lets the caller go on to another table.
const char *menuDoCancioneiro(quint8 kind)
{
    // The songs and hymnals trees share these menus.
    switch (kind) {
    case 18: return "pumTemasDaMusica";
    case 19: return "pumParticipantesDoArquivo";
    case 20: return "pumEquipesDoArquivo";
    case 36: return "pumHarmonias";
    case 37: return "pumLetras";
    case 41: return "pumPartituras";
    case 42: return "pumArqsMIDI";
    case 43: return "pumArqsAudio";
    case 51: return "pumMusica";
    case 56: return "pumParticipanteDoArquivo";
    case 57: return "pumEquipeDoArquivo";
    default: return nullptr;
    }
}

// The five group kinds 36, 37 and 41 to 43 are also in the songs' table with the same menus, and
// must be kept equal in both. They are repeated because the themes tree uses this table alone.
const char *menuDeArquivo(quint8 kind)
{
    switch (kind) {
    case 36: return "pumHarmonias";
    case 37: return "pumLetras";
    case 41: return "pumPartituras";
    case 42: return "pumArqsMIDI";
    case 43: return "pumArqsAudio";
    case 63: return "pumHarmonia";
    case 64: return "pumLetra";
    case 65: return "pumPartitura";
    case 67: return "pumArqMIDI";
    case 68: return "pumArqAudio";
    default: return nullptr;
    }
}

// The kind alone does not choose a menu, since trees give the same number different ones: kind 0
// is "pumMusicasDoTema" in tvTemas but "pumMusicas" in tvMusicas. The tree is therefore chosen
// first. The result points to a string literal, so nobody has to free it, and null means no menu.
const char *menu(TreeId tree, quint8 kind)
{
    switch (tree) {
    case TreeId::tvEquipes:
    case TreeId::tvFornecedores:
        if (kind == 20) return "pumEquipes";
        // The two trees differ only here: they share the menus of kinds 20 and 74, but kind 57 has
        // one menu in each.
        if (kind == 57) return tree == TreeId::tvEquipes ? "pumEquipe" : "pumFornecedores";
        if (kind == 74) return "pumParticipanteXFuncaoDaEquipe";
        return nullptr;
    case TreeId::tvParticipantes:
        switch (kind) {
        case 16: return "pumFamilia";
        case 19: return "pumParticipantes";
        case 20: return "pumEquipesDoParticipante";
        case 56: return "pumParticipante";
        case 58: return "pumFuncaoDoParticipante";
        case 80: return "pumFuncoesDoParticipante";
        default: return nullptr;
        }
    case TreeId::tvRede:
        switch (kind) {
        case 19: return "pumParticipantes";
        case 20: return "pumEquipesDoParticipante";
        // Kind 74 gets the person's full menu in this tree, unlike in tvEquipes, where it gets the
        // one that starts with removing the person's function.
        case 56: case 74: return "pumParticipante";
        default: return nullptr;
        }
    case TreeId::tvFuncoes:
        switch (kind) {
        case 19: return "pumParticipantesDaFuncao";
        case 44: return "pumTiposRecursoTecnicoDaFuncao";
        case 56: return "pumParticipanteDaFuncao";
        case 58: return "pumFuncao";
        case 69: return "pumTipoRecursoTecnicoDaFuncao";
        case 80: return "pumFuncoes";
        default: return nullptr;
        }
    case TreeId::tvTemas:
        switch (kind) {
        case 0: return "pumMusicasDoTema";
        case 1: return "pumMusicasEncontradasParaOTema";
        // The doubled "a" is also in the table's key; changing one without the other would leave
        // this node without items.
        case 11: return "pumLeituraaDoTema";
        case 12: return "pumLeiturasDoTema";
        case 18: return "pumTemas";
        case 32: return "pumPalavrasChaveDoTema";
        case 51: return "pumMusicaDoTema";
        case 52: return "pumMusicaCandidata";
        case 55: return "pumTema";
        case 59: return "pumPalavraChaveDoTema";
        // Falls back to the file menus only, not to the songs' table, so kinds 19, 20, 56 and 57
        // have no menu under a theme. Kinds 18 and 51, which that table also knows, have menus of
        // their own above.
        default: return menuDeArquivo(kind);
        }
    case TreeId::tvPalavrasChave:
        return kind == 32 ? "pumPalavrasChave" : kind == 59 ? "pumPalavraChave" : nullptr;
    case TreeId::tvMusicas:
        if (kind == 0) return "pumMusicas";
        // What the songs' table doesn't know, such as kind 63, goes on to the file table, which
        // may still give null.
        if (const char *m = menuDoCancioneiro(kind)) return m;
        return menuDeArquivo(kind);
    case TreeId::tvHinarios:
        if (kind == 11) return "pumLeituraBiblica";
        if (kind == 46) return "pumHinarios";
        if (kind == 71) return "pumHinario";
        // Same fallback as in the songs tree. Kinds 11, 46 and 71 are tested first and are in
        // neither shared table, so they don't hide an entry there.
        if (const char *m = menuDoCancioneiro(kind)) return m;
        return menuDeArquivo(kind);
    case TreeId::tvTiposEvento:
        switch (kind) {
        case 34: return "pumHistoricoDeEventos";
        case 35: return "pumTiposEvento";
        case 61: return "pumEventosDoHistorico";
        case 62: return "pumTipoEvento";
        default: return nullptr;
        }
    case TreeId::tvProgramacao:
        switch (kind) {
        // Both kinds open the agenda menu here, while in tvTiposEvento kind 34 opens the
        // history's.
        case 33: case 34: return "pumAgenda";
        case 47: return "pumParticipantesDaMusica";
        case 48: return "pumEquipesDaMusica";
        case 49: return "pumEquipeDaMusica";
        case 57: return "pumEquipeNoEvento";
        case 60: return "pumMusicaExecutada";
        case 61: return "pumEvento";
        case 62: return "pumTipoEvento";
        case 66: return "pumSubeventos";
        case 72: return "pumParticipanteDaMusica";
        case 75: return "pumParticXFuncaoNoEvento";
        case 76: return "pumParticsXFuncoesNoEvento";
        case 77: return "pumMusicasDoEvento";
        case 78: return "pumEquipesNoEvento";
        case 79: return "pumRecursosDoEvento";
        default: return nullptr;
        }
    case TreeId::tvRecursosTecnicos:
        switch (kind) {
        case 44: return "pumTiposRecursoTecnico";
        case 69: return "pumTipoRecursoTecnico";
        case 70: return "pumRecursoTecnico";
        case 73: return "pumReservaRecursoTecnico";
        default: return nullptr;
        }
    }
    // Reached for a tree value without a case above. The outer switch has no default, so a
    // compiler that warns about unhandled enum values can point out a newly added tree.
    return nullptr;
}

} // namespace

QString MenuDaArvore(TreeId tree, quint8 kind)
{
    // The null pointer becomes a null QString, so callers test isEmpty() to learn that a node has
    // no popup menu.
    const char *m = menu(tree, kind);
    return m ? QString::fromLatin1(m) : QString();
}

const QVector<Item> &ItensDoMenu(const QString &menu)
{
    // Static because a reference to it is returned: a local list would be gone when the caller
    // reads it.
    static const QVector<Item> vazio;
    const auto &t = tabela();
    const auto it = t.constFind(menu);
    // Both branches are const lists that already exist, so the result refers to one of them
    // without a copy. An unknown name gives the empty list, the same answer as a menu without
    // items, so it can't be told apart from one.
    return it == t.constEnd() ? vazio : it.value();
}

QStringList Menus()
{
    // The names come in the hash's order, which is arbitrary and not that of the texts above; a
    // caller that needs a fixed order has to sort them.
    return tabela().keys();
}

} // namespace PopupMenus
