/*
 * Keeps two fixed tables, the pages of the trees notebook and the views of the outlook bar, and
 * converts between buttons, trees and page indexes. The dispatch reads a page row to learn which
 * tree to activate and which title to show, and adds a view's offset to a button position to get a
 * page. Both tables are built on first use and live until the program ends, so pointers into them
 * stay valid.
 */
#include "mainwindow/dispatch/TreePages.h"

namespace TreePages {

const QVector<Pagina> &Paginas()
{
    // Rows must stay in index order without gaps, because PaginaDe uses the index as the position
    // in this table.
    static const QVector<Pagina> paginas = {
        {0, "Equipes", TreeId::tvEquipes, "Organograma"},
        {1, "Funcoes", TreeId::tvFuncoes, "Qualificação"},
        {2, "Participantes", TreeId::tvParticipantes, "Cadastro"},
        {3, "Temas", TreeId::tvTemas, "Temas"},
        {4, "PalavrasChave", TreeId::tvPalavrasChave, "Palavras-Chave"},
        {5, "Musicas", TreeId::tvMusicas, "Músicas"},
        {6, "Hinario", TreeId::tvHinarios, "Hinários"},
        {7, "TiposDeEvento", TreeId::tvTiposEvento, "Tipos de Evento"},
        {8, "Programacao", TreeId::tvProgramacao, "Agenda"},
        {9, "RecursosTecnicos", TreeId::tvRecursosTecnicos, "Patrimônio"},
        {10, "Fornecedores", TreeId::tvFornecedores, "Fornecedores"},
        {11, "Multimidia", std::nullopt, QString()},
        // The chord page works on the songs tree.
        {12, "Harmonia", TreeId::tvMusicas, QString()},
        {13, "Comunicacao", std::nullopt, QString()},
        {14, "ModelosDeOrdensDeCulto", std::nullopt, QString()},
        {15, "Rede", TreeId::tvRede, "Rede de Afiliados"},
    };
    return paginas;
}

const Pagina *PaginaDe(int index)
{
    const auto &p = Paginas();
    return index >= 0 && index < p.size() ? &p.at(index) : nullptr;
}

int PaginaDaArvore(TreeId tree)
{
    return tree == TreeId::tvRede ? kPaginaRede : int(tree);
}

const QVector<Visao> &Visoes()
{
    static const QVector<Visao> visoes = {
        {"Pessoas", 0, {{"Organograma", 0}, {"Qualificação", 1}, {"Cadastro", 2}}},
        {"Repertório", 3, {{"Temas", 3}, {"Palavras-Chave", 4}, {"Músicas", 5}, {"Hinários", 6}}},
        {"Programação", 7, {{"Tipos de evento", 7}, {"Agenda de eventos", 8}}},
        {"Recursos Materiais", 9, {{"Inventário", 9}, {"Fornecedores", 10}}},
        {"Estrutura", 13, {{"Rede de Afiliados", kPaginaRede}}},
    };
    return visoes;
}

int PaginaDoBotao(int offset, int botao)
{
    const int pagina = offset + botao;
    // Offset 3 and button 2 give page 5, the songs; offset 13 and button 0 give 13, which becomes
    // 15.
    return pagina == 13 ? kPaginaRede : pagina;
}

int VisaoDaPagina(int pagina)
{
    const auto &visoes = Visoes();
    // Page 5 gives view 1; page 12 has no button and gives -1.
    for (int v = 0; v < visoes.size(); ++v)
        for (const Botao &botao : visoes.at(v).botoes)
            if (botao.pagina == pagina)
                return v;
    return -1;
}

} // namespace TreePages
