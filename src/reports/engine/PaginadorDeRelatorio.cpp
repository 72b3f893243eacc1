#include "reports/engine/PaginadorDeRelatorio.h"

#include <algorithm>

namespace {

using Tipo = PaginadorDeRelatorio::TipoBanda;

// The pages as they are filled, top to bottom.
class Montagem
{
public:
    Montagem(const Relatorio &relatorio, qreal alturaUtilMm)
        : m_rel(relatorio), m_alturaUtil(alturaUtilMm > 0 ? alturaUtilMm : relatorio.AlturaUtilMm()),
          m_contagem(relatorio.grupos.size(), 0)
    {
    }

    QVector<PaginadorDeRelatorio::Pagina> Monta()
    {
        novaPagina();
        coloca(Tipo::Titulo, -1, m_rel.tituloDoRelatorio, contexto(0));
        const int n = int(m_rel.linhas.size());
        for (int i = 0; i < n; ++i) {
            const int quebra = nivelDaQuebra(i);
            if (i > 0)
                fechaGrupos(quebra, i - 1);
            abreGrupos(quebra, i);
            for (int &c : m_contagem)
                ++c;
            coloca(Tipo::Detalhe, -1, m_rel.detalhe, contexto(i));
        }
        if (n > 0)
            fechaGrupos(0, n - 1);
        coloca(Tipo::Sumario, -1, m_rel.sumario, contexto(n - 1));
        numeraPaginas();
        return m_paginas;
    }

private:
    ContextoDeBanda contexto(int linha, int contagem = 0) const
    {
        ContextoDeBanda c;
        if (linha >= 0 && linha < m_rel.linhas.size()) {
            c.linha = &m_rel.linhas.at(linha);
            c.indiceLinha = linha;
        }
        c.contagemDoGrupo = contagem;
        c.totalDeLinhas = int(m_rel.linhas.size());
        return c;
    }

    // The outermost group whose value changes at the row; the number of
    // groups when none does.
    int nivelDaQuebra(int linha) const
    {
        const int grupos = int(m_rel.grupos.size());
        if (linha == 0)
            return 0;
        const ContextoDeBanda antes = contexto(linha - 1);
        const ContextoDeBanda agora = contexto(linha);
        for (int g = 0; g < grupos; ++g) {
            if (m_rel.grupos.at(g).Chave(antes) != m_rel.grupos.at(g).Chave(agora))
                return g;
        }
        return grupos;
    }

    void fechaGrupos(int nivel, int ultimaLinha)
    {
        for (int g = int(m_rel.grupos.size()) - 1; g >= nivel; --g)
            coloca(Tipo::RodapeDeGrupo, g, m_rel.grupos.at(g).rodape, contexto(ultimaLinha, m_contagem.at(g)));
    }

    void abreGrupos(int nivel, int linha)
    {
        for (int g = nivel; g < m_rel.grupos.size(); ++g) {
            const GrupoDeRelatorio &grupo = m_rel.grupos.at(g);
            if (grupo.novaPagina && linha > 0 && !m_corpoVazio)
                novaPagina();
            m_contagem[g] = 0;
            coloca(Tipo::CabecalhoDeGrupo, g, grupo.cabecalho, contexto(linha));
        }
    }

    void novaPagina()
    {
        m_paginas.append(PaginadorDeRelatorio::Pagina());
        m_y = 0;
        m_corpoVazio = true;
        const ContextoDeBanda semLinha = contexto(-1);
        const qreal rodape = m_rel.rodapeDePagina.Imprime(semLinha) ? m_rel.rodapeDePagina.Altura(semLinha) : 0;
        m_limite = m_alturaUtil - rodape;
        if (m_rel.cabecalhoDePagina.Imprime(semLinha))
            acrescenta(Tipo::CabecalhoDePagina, -1, m_rel.cabecalhoDePagina, semLinha, m_rel.cabecalhoDePagina.Altura(semLinha));
        m_inicioDoCorpo = m_y;
        if (rodape > 0) {
            PaginadorDeRelatorio::BandaColocada b{Tipo::RodapeDePagina, -1, &m_rel.rodapeDePagina, semLinha, m_limite, rodape, false, 0, false};
            m_rodapes.append(b);
        } else {
            m_rodapes.append(PaginadorDeRelatorio::BandaColocada());
        }
    }

    void coloca(Tipo tipo, int grupo, const BandaDeRelatorio &banda, const ContextoDeBanda &c)
    {
        if (!banda.Imprime(c))
            return;
        const qreal altura = banda.Altura(c);
        if (m_y + altura > m_limite && altura > m_limite - m_inicioDoCorpo && banda.Corte(c, 0, altura) > 0) {
            colocaEmPartes(tipo, grupo, banda, c, altura);
            return;
        }
        if (m_y + altura > m_limite && !m_corpoVazio)
            novaPagina();
        acrescenta(tipo, grupo, banda, c, altura);
        m_corpoVazio = false;
    }

    // A band no page can hold: as much as fits on each page, cut between
    // the lines of its memo, the rest on the next.
    void colocaEmPartes(Tipo tipo, int grupo, const BandaDeRelatorio &banda, const ContextoDeBanda &c, qreal altura)
    {
        qreal inicio = 0;
        while (inicio < altura) {
            const qreal espaco = m_limite - m_y;
            qreal fim = inicio + espaco >= altura ? altura : banda.Corte(c, inicio, inicio + espaco);
            if (fim <= inicio && !m_corpoVazio) {
                novaPagina();
                continue;
            }
            // Not even one line on an empty page: cut at its foot.
            if (fim <= inicio)
                fim = std::min(altura, inicio + std::max<qreal>(espaco, 1));
            const bool continua = fim < altura;
            m_paginas.last().bandas.append({tipo, grupo, &banda, c, m_y, fim - inicio, true, inicio, continua});
            m_y += fim - inicio;
            m_corpoVazio = false;
            inicio = fim;
            if (continua)
                novaPagina();
        }
    }

    void acrescenta(Tipo tipo, int grupo, const BandaDeRelatorio &banda, const ContextoDeBanda &c, qreal altura)
    {
        const bool cortada = m_y + altura > m_limite;
        if (cortada)
            altura = std::max<qreal>(0, m_limite - m_y);
        m_paginas.last().bandas.append({tipo, grupo, &banda, c, m_y, altura, cortada, 0, false});
        m_y += altura;
    }

    void numeraPaginas()
    {
        const int total = int(m_paginas.size());
        for (int p = 0; p < total; ++p) {
            auto &bandas = m_paginas[p].bandas;
            if (m_rodapes.at(p).banda)
                bandas.append(m_rodapes.at(p));
            for (auto &b : bandas) {
                b.contexto.pagina = p + 1;
                b.contexto.totalPaginas = total;
            }
        }
    }

    const Relatorio &m_rel;
    const qreal m_alturaUtil;
    QVector<int> m_contagem;
    QVector<PaginadorDeRelatorio::Pagina> m_paginas;
    QVector<PaginadorDeRelatorio::BandaColocada> m_rodapes;
    qreal m_y = 0;
    qreal m_limite = 0;
    qreal m_inicioDoCorpo = 0;
    bool m_corpoVazio = true;
};

} // namespace

QVector<PaginadorDeRelatorio::Pagina> PaginadorDeRelatorio::Paginas(const Relatorio &relatorio, qreal alturaUtilMm)
{
    return Montagem(relatorio, alturaUtilMm).Monta();
}
