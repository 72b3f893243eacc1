/*
 * Fills pages from top to bottom with a cursor in millimetres. Monta opens a page, places the
 * title, goes down through the groups to the rows, places the summary and numbers the pages. What
 * the layout changes sits in one Folhas value, so colocaGrupo can put it back and lay a group
 * again. Page footers wait in a list of their own until numeraPaginas, when the total is known.
 */
#include "reports/engine/PaginadorDeRelatorio.h"

#include <algorithm>

namespace {

using Tipo = PaginadorDeRelatorio::TipoBanda;

// The pages as they are filled, top to bottom.
class Montagem
{
public:
    // A height of zero or less, such as the default -1, means the report's own.
    Montagem(const Relatorio &relatorio, qreal alturaUtilMm)
        : m_rel(relatorio), m_alturaUtil(alturaUtilMm > 0 ? alturaUtilMm : relatorio.AlturaUtilMm())
    {
    }

    QVector<PaginadorDeRelatorio::Pagina> Monta()
    {
        // The first page must exist before anything is placed, as the other methods write to the
        // last page.
        novaPagina();
        coloca(Tipo::Titulo, -1, m_rel.tituloDoRelatorio, contexto(0));
        const int n = int(m_rel.linhas.size());
        colocaLinhas(0, 0, n);
        coloca(Tipo::Sumario, -1, m_rel.sumario, contexto(n - 1));
        numeraPaginas();
        return m_f.paginas;
    }

private:
    // What is laid out so far; a group kept together goes back to it when
    // it has to start again on a new page.
    struct Folhas
    {
        QVector<PaginadorDeRelatorio::Pagina> paginas;
        // One entry per page, at the page's index; an entry without a band means no footer.
        QVector<PaginadorDeRelatorio::BandaColocada> rodapes;
        qreal y = 0;
        // Where the body ends: the printable height less the page footer.
        qreal limite = 0;
        qreal inicioDoCorpo = 0;
        // True until coloca or colocaEmPartes places a band; the page header does not count.
        bool corpoVazio = true;
    };

    ContextoDeBanda contexto(int linha, int contagem = 0) const
    {
        // An index out of range leaves the row unset, so an empty report can still print its title
        // and summary.
        ContextoDeBanda c;
        if (linha >= 0 && linha < m_rel.linhas.size()) {
            c.linha = &m_rel.linhas.at(linha);
            c.indiceLinha = linha;
        }
        c.contagemDoGrupo = contagem;
        c.totalDeLinhas = int(m_rel.linhas.size());
        return c;
    }

    // The rows from `inicio` to before `fim`, under the groups from `nivel`
    // inward.
    void colocaLinhas(int nivel, int inicio, int fim)
    {
        // Past the innermost group the recursion ends in detail bands; without groups that is at
        // once.
        if (nivel == m_rel.grupos.size()) {
            for (int i = inicio; i < fim; ++i)
                coloca(Tipo::Detalhe, -1, m_rel.detalhe, contexto(i));
            return;
        }
        for (int i = inicio; i < fim;) {
            const int fimDoGrupo = fimDoGrupoEm(nivel, i, fim);
            colocaGrupo(nivel, i, fimDoGrupo);
            i = fimDoGrupo;
        }
    }

    // The first row after `inicio` whose value of the group differs, `fim`
    // at most.
    int fimDoGrupoEm(int nivel, int inicio, int fim) const
    {
        const GrupoDeRelatorio &grupo = m_rel.grupos.at(nivel);
        const QString chave = grupo.Chave(contexto(inicio));
        // Only neighbouring rows are compared: values A, A, B, A make three groups, so rows must
        // come ordered by the group. Starting at inicio + 1 also guarantees that colocaLinhas
        // moves on.
        int i = inicio + 1;
        while (i < fim && grupo.Chave(contexto(i)) == chave)
            ++i;
        return i;
    }

    void colocaGrupo(int nivel, int inicio, int fim)
    {
        const GrupoDeRelatorio &grupo = m_rel.grupos.at(nivel);
        // With the body still empty a break would leave a blank page.
        if (grupo.novaPagina && inicio > 0 && !m_f.corpoVazio)
            novaPagina();
        if (!grupo.manterJunto || noTopo()) {
            colocaGrupoInteiro(nivel, inicio, fim);
            return;
        }
        // Lays the group on trial: if no page was added it fits and stays, otherwise the saved
        // state returns and the group starts on a new page.
        const Folhas antes = m_f;
        colocaGrupoInteiro(nivel, inicio, fim);
        if (m_f.paginas.size() == antes.paginas.size())
            return;
        m_f = antes;
        novaPagina();
        colocaGrupoInteiro(nivel, inicio, fim);
    }

    void colocaGrupoInteiro(int nivel, int inicio, int fim)
    {
        const GrupoDeRelatorio &grupo = m_rel.grupos.at(nivel);
        coloca(Tipo::CabecalhoDeGrupo, nivel, grupo.cabecalho, contexto(inicio));
        colocaLinhas(nivel + 1, inicio, fim);
        // The footer sees the group's last row and its count: rows 4 to before 7 give row 6 and a
        // count of 3.
        coloca(Tipo::RodapeDeGrupo, nivel, grupo.rodape, contexto(fim - 1, fim - inicio));
    }

    // Nothing on the page yet but its header and the report's title.
    bool noTopo() const
    {
        // Unlike corpoVazio, this still holds after the title; an outer group's header ends it.
        const auto &bandas = m_f.paginas.last().bandas;
        return std::all_of(bandas.cbegin(), bandas.cend(),
                           [](const auto &b) { return b.tipo == Tipo::CabecalhoDePagina || b.tipo == Tipo::Titulo; });
    }

    void novaPagina()
    {
        m_f.paginas.append(PaginadorDeRelatorio::Pagina());
        m_f.y = 0;
        m_f.corpoVazio = true;
        const ContextoDeBanda semLinha = contexto(-1);
        const qreal rodape = m_rel.rodapeDePagina.Imprime(semLinha) ? m_rel.rodapeDePagina.Altura(semLinha) : 0;
        // Room for the footer is set aside first: 280 mm with a 10 mm footer leaves the body 270.
        m_f.limite = m_alturaUtil - rodape;
        if (m_rel.cabecalhoDePagina.Imprime(semLinha))
            acrescenta(Tipo::CabecalhoDePagina, -1, m_rel.cabecalhoDePagina, semLinha, m_rel.cabecalhoDePagina.Altura(semLinha));
        m_f.inicioDoCorpo = m_f.y;
        if (rodape > 0) {
            PaginadorDeRelatorio::BandaColocada b{Tipo::RodapeDePagina, -1, &m_rel.rodapeDePagina, semLinha, m_f.limite, rodape, false, 0, false};
            m_f.rodapes.append(b);
        } else {
            // Keeps the footers in step with the pages.
            m_f.rodapes.append(PaginadorDeRelatorio::BandaColocada());
        }
    }

    void coloca(Tipo tipo, int grupo, const BandaDeRelatorio &banda, const ContextoDeBanda &c)
    {
        if (!banda.Imprime(c))
            return;
        const qreal altura = banda.Altura(c);
        // Splits only a band too tall for an empty body that also offers a place to cut. With a
        // body from 20 to 270, a 300 mm band is split, while a 100 mm one at 200 moves whole to
        // the next page.
        if (m_f.y + altura > m_f.limite && altura > m_f.limite - m_f.inicioDoCorpo && banda.Corte(c, 0, altura) > 0) {
            colocaEmPartes(tipo, grupo, banda, c, altura);
            return;
        }
        if (m_f.y + altura > m_f.limite && !m_f.corpoVazio)
            novaPagina();
        acrescenta(tipo, grupo, banda, c, altura);
        m_f.corpoVazio = false;
    }

    // A band no page can hold: as much as fits on each page, cut between
    // the lines of its memo, the rest on the next.
    void colocaEmPartes(Tipo tipo, int grupo, const BandaDeRelatorio &banda, const ContextoDeBanda &c, qreal altura)
    {
        qreal inicio = 0;
        // Each turn either advances inicio or opens an empty page, where the forced cut takes at
        // least 1 mm or all that is left, so the loop ends even if header and footer leave no
        // room.
        while (inicio < altura) {
            const qreal espaco = m_f.limite - m_f.y;
            // A 290 mm band at 220, limit 270, has 50 mm here; cut at 48, its other 242 fit the
            // next body of 250.
            qreal fim = inicio + espaco >= altura ? altura : banda.Corte(c, inicio, inicio + espaco);
            if (fim <= inicio && !m_f.corpoVazio) {
                novaPagina();
                continue;
            }
            // Not even one line on an empty page: cut at its foot.
            if (fim <= inicio)
                fim = std::min(altura, inicio + std::max<qreal>(espaco, 1));
            const bool continua = fim < altura;
            m_f.paginas.last().bandas.append({tipo, grupo, &banda, c, m_f.y, fim - inicio, true, inicio, continua});
            m_f.y += fim - inicio;
            m_f.corpoVazio = false;
            inicio = fim;
            if (continua)
                novaPagina();
        }
    }

    void acrescenta(Tipo tipo, int grupo, const BandaDeRelatorio &banda, const ContextoDeBanda &c, qreal altura)
    {
        // The page header comes here directly, not through coloca, which would mark the body as
        // used. What passes the limit is cut off.
        const bool cortada = m_f.y + altura > m_f.limite;
        if (cortada)
            altura = std::max<qreal>(0, m_f.limite - m_f.y);
        m_f.paginas.last().bandas.append({tipo, grupo, &banda, c, m_f.y, altura, cortada, 0, false});
        m_f.y += altura;
    }

    void numeraPaginas()
    {
        // Contexts get their numbers only now, after the bands were measured, so no band's height
        // can depend on them.
        const int total = int(m_f.paginas.size());
        for (int p = 0; p < total; ++p) {
            auto &bandas = m_f.paginas[p].bandas;
            if (m_f.rodapes.at(p).banda)
                bandas.append(m_f.rodapes.at(p));
            for (auto &b : bandas) {
                b.contexto.pagina = p + 1;
                b.contexto.totalPaginas = total;
            }
        }
    }

    const Relatorio &m_rel;
    const qreal m_alturaUtil;
    Folhas m_f;
};

} // namespace

QVector<PaginadorDeRelatorio::Pagina> PaginadorDeRelatorio::Paginas(const Relatorio &relatorio, qreal alturaUtilMm)
{
    return Montagem(relatorio, alturaUtilMm).Monta();
}
