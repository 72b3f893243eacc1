/*
 * Supplies the rows and writes of the required-course list to the browse-and-edit cycle of
 * TfraListaDaTurma. m_lista runs parallel to the grid rows, so a row number from the base class
 * leads straight to a course code.
 */
#include "teams/TfraPreRequisitosTurma.h"

#include <QComboBox>

TfraPreRequisitosTurma::TfraPreRequisitosTurma(JetConnection &db, MessageService &messages, NomeDaTurma nomeDaTurma,
                                               QWidget *parent)
    : TfraListaDaTurma(messages, QStringLiteral("actPreRequisitos"), {QStringLiteral("Classe")}, true, parent),
      m_pre(db, messages), m_nomeDaTurma(std::move(nomeDaTurma))
{
    setObjectName(QStringLiteral("fraPreRequisitosTurma"));
    m_curso = caixa(QStringLiteral("dblcClassePreRequisito"));
}

void TfraPreRequisitosTurma::carrega()
{
    m_lista = equipe() > 0 ? m_pre.Lista(equipe()) : QVector<PreRequisitosDaTurma::Curso>();
    QVector<QStringList> linhas;
    for (const auto &c : std::as_const(m_lista))
        linhas.append({c.nome});
    poeLinhas(linhas);
    // The choices are rebuilt on each load and stay empty when no team is shown.
    m_curso->clear();
    if (equipe() > 0)
        for (const auto &c : m_pre.Cursos())
            m_curso->addItem(c.nome, c.codigo);
}

void TfraPreRequisitosTurma::mostraLinha(int linha)
{
    // A new row (-1), or a code missing from the choices, falls back to the first course.
    m_curso->setCurrentIndex(linha >= 0 && linha < m_lista.size() ? std::max(0, m_curso->findData(m_lista.at(linha).codigo)) : 0);
}

bool TfraPreRequisitosTurma::grava()
{
    if (m_curso->currentIndex() < 0)
        return false;
    const int linha = linhaEditada();
    // Editing passes the code the row had before, so Grava can tell a replacement from an
    // addition, where linhaEditada is -1 and there is no original.
    const std::optional<int> original = linha >= 0 && linha < m_lista.size() ? std::optional<int>(m_lista.at(linha).codigo)
                                                                             : std::nullopt;
    return m_pre.Grava(equipe(), m_nomeDaTurma(), {m_curso->currentData().toInt(), m_curso->currentText()}, original);
}

bool TfraPreRequisitosTurma::exclui(int linha)
{
    return linha < m_lista.size() && m_pre.Exclui(equipe(), m_lista.at(linha).codigo);
}
