/*
 * Holds the fixed facts of each section of the data sheet in one table and answers questions about
 * them. The Secao value is itself the index into the table, while the printing order is a separate
 * list.
 */
#include "reports/pessoas/SecaoDaFicha.h"

namespace {

// The rows must stand in the order of the Secao enumerators, since nothing but the position links
// them.
struct Item
{
    const char *nome;
    const char *titulo;
    // True for identification, address, contact, observations and family.
    bool juridica;
};

// The titles keep the widths of their dashes as the sheet has always printed them.
const Item kItens[SecaoDaFicha::Quantas] = {
    {"Identificação", "---------------------------------- Identificação -----------------------------------", true},
    {"Endereço", "------------------------------------- Endereço -------------------------------------", true},
    {"Contato", "-------------------------------------- Contato -------------------------------------", true},
    {"Origem", "-------------------------------------- Origem --------------------------------------", false},
    {"Observações",
     "--------------------------------------------------------------- Observações "
     "--------------------------------------------------------------",
     true},
    {"Anotações",
     "---------------------------------------------------------------- Anotações "
     "----------------------------------------------------------------",
     false},
    {"Movimentação",
     "-------------------------------------------------------------- Movimentação "
     "-------------------------------------------------------------",
     false},
    {"Histórico",
     "---------------------------------------------------------------- Histórico "
     "----------------------------------------------------------------",
     false},
    {"Integração em Grupos Internos",
     "----------------------- Integração em Grupos Internos ----------------------", false},
    {"Qualificação", "------------------------------------ Qualificação ------------------------------------", false},
    {"Família",
     "----------------------------------------------------------------- Família "
     "----------------------------------------------------------------",
     true},
};

} // namespace

// The array is built on the first call and lives until the program ends, so callers may keep the
// reference. Familia has value 10 but stands at position 7, before Historico.
const std::array<SecaoDaFicha::Secao, SecaoDaFicha::Quantas> &SecaoDaFicha::OrdemDeImpressao()
{
    static const std::array<Secao, Quantas> ordem{Identificacao, Endereco,  Contato,    Origem,
                                                  Observacoes,   Anotacoes, Movimentacao, Familia,
                                                  Historico,     Integracao, Qualificacao};
    return ordem;
}

QString SecaoDaFicha::Nome(Secao secao)
{
    return QString::fromUtf8(kItens[secao].nome);
}

// The section must be a real one: Quantas is the size of the table and would read past its end.
QString SecaoDaFicha::Titulo(Secao secao)
{
    return QString::fromUtf8(kItens[secao].titulo);
}

bool SecaoDaFicha::DePessoaJuridica(Secao secao)
{
    return kItens[secao].juridica;
}

SecaoDaFicha::Marcadas SecaoDaFicha::Todas()
{
    Marcadas todas;
    // The local array starts without defined values, so the fill is needed.
    todas.fill(true);
    return todas;
}
