#include "teams/TfraBibliografiaTurma.h"

#include <QComboBox>

TfraBibliografiaTurma::TfraBibliografiaTurma(JetConnection &db, MessageService &messages, QWidget *parent)
    : TfraListaDaTurma(messages, QStringLiteral("actBibliografiaTurma"), {QStringLiteral("Bibliografia")}, false, parent),
      m_bib(db, messages)
{
    setObjectName(QStringLiteral("fraBibliografiaTurma"));
    m_material = caixa(QStringLiteral("dblcBibliografia"));
}

void TfraBibliografiaTurma::carrega()
{
    m_lista = equipe() > 0 ? m_bib.Lista(equipe()) : QVector<BibliografiasDaTurma::Bibliografia>();
    QVector<QStringList> linhas;
    for (const auto &b : std::as_const(m_lista))
        linhas.append({b.nome});
    poeLinhas(linhas);
    m_material->clear();
    if (equipe() > 0)
        for (const auto &b : m_bib.Todas())
            m_material->addItem(b.nome, b.codigo);
}

void TfraBibliografiaTurma::mostraLinha(int linha)
{
    m_material->setCurrentIndex(linha >= 0 && linha < m_lista.size() ? std::max(0, m_material->findData(m_lista.at(linha).codigo))
                                                                     : 0);
}

bool TfraBibliografiaTurma::grava()
{
    if (m_material->currentIndex() < 0 || !m_bib.Inclui(equipe(), m_material->currentData().toInt()))
        return false;
    emit alterada();
    return true;
}

bool TfraBibliografiaTurma::exclui(int linha)
{
    if (linha >= m_lista.size() || !m_bib.Exclui(equipe(), m_lista.at(linha).codigo))
        return false;
    emit alterada();
    return true;
}
