#include "music/TabelaKTV.h"

namespace {

// Reads the fields of a text in that shape, row by row.
class LeitorCSV
{
public:
    explicit LeitorCSV(const QString &texto) : m_texto(texto) {}

    bool Fim() const { return m_pos >= m_texto.size(); }

    // The fields of the next row; false when a quoted field never closes.
    bool Linha(QVector<QVariant> &campos)
    {
        campos.clear();
        for (;;) {
            QVariant campo;
            if (!leCampo(campo))
                return false;
            campos.append(campo);
            if (Fim())
                return true;
            const QChar c = m_texto.at(m_pos++);
            if (c == u'\n')
                return true;
            if (c == u'\r') {
                if (!Fim() && m_texto.at(m_pos) == u'\n')
                    ++m_pos;
                return true;
            }
        }
    }

private:
    bool leCampo(QVariant &campo)
    {
        if (!Fim() && m_texto.at(m_pos) == u'"')
            return leTextoEntreAspas(campo);
        const qsizetype inicio = m_pos;
        while (!Fim() && m_texto.at(m_pos) != u',' && m_texto.at(m_pos) != u'\n' && m_texto.at(m_pos) != u'\r')
            ++m_pos;
        if (m_pos > inicio)
            campo = m_texto.mid(inicio, m_pos - inicio);
        return true;
    }

    bool leTextoEntreAspas(QVariant &campo)
    {
        QString valor;
        ++m_pos;
        for (;;) {
            if (Fim())
                return false;
            const QChar c = m_texto.at(m_pos++);
            if (c != u'"') {
                valor.append(c);
                continue;
            }
            if (!Fim() && m_texto.at(m_pos) == u'"') {
                valor.append(u'"');
                ++m_pos;
                continue;
            }
            break;
        }
        campo = valor;
        return Fim() || m_texto.at(m_pos) == u',' || m_texto.at(m_pos) == u'\n' || m_texto.at(m_pos) == u'\r';
    }

    const QString m_texto;
    qsizetype m_pos = 0;
};

} // namespace

bool TabelaKTV::Le(const QByteArray &texto, QString &erro)
{
    m_colunas.clear();
    m_indice.clear();
    m_linhas.clear();
    LeitorCSV leitor(QString::fromUtf8(texto));
    QVector<QVariant> campos;
    if (leitor.Fim() || !leitor.Linha(campos)) {
        erro = QStringLiteral("a tabela não tem a linha com os nomes das colunas");
        return false;
    }
    for (const QVariant &nome : std::as_const(campos)) {
        m_indice.insert(nome.toString().toLower(), int(m_colunas.size()));
        m_colunas.append(nome.toString());
    }
    while (!leitor.Fim()) {
        if (!leitor.Linha(campos)) {
            erro = QStringLiteral("um texto da linha %1 não termina").arg(m_linhas.size() + 1);
            return false;
        }
        if (campos.size() != m_colunas.size()) {
            erro = QStringLiteral("a linha %1 tem %2 campos em vez de %3")
                       .arg(m_linhas.size() + 1).arg(campos.size()).arg(m_colunas.size());
            return false;
        }
        m_linhas.append(campos);
    }
    return true;
}

QVariant TabelaKTV::Valor(int linha, const QString &coluna) const
{
    return Valor(linha, Indice(coluna));
}

QVariant TabelaKTV::Valor(int linha, int indice) const
{
    if (indice < 0 || linha < 0 || linha >= m_linhas.size())
        return {};
    return m_linhas.at(linha).at(indice);
}
