/*
 * Fills a read-only list of one person's contributions, read through m_contribuicoes when the base
 * class calls recarrega.
 */
#include "people/framContribuicoesParticipante.h"

#include "people/ControlesDoCadastro.h"

#include <QTableWidget>
#include <QVBoxLayout>

TfraContribuicoesParticipante::TfraContribuicoesParticipante(JetConnection &db, QWidget *parent)
    : TfraAbaDaPessoa(parent), m_contribuicoes(db)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("dbgrdContribuicoes"), ContribuicoesDaPessoa::Titulos());
    layout->addWidget(m_grade);
}

// The code is ignored because no row is edited here, and -1 asks for no selection. Without a
// person (m_pessoa of 0) the grid is emptied.
void TfraContribuicoesParticipante::recarrega(int)
{
    m_desatualizada = false;
    QVector<QStringList> linhas;
    if (m_pessoa > 0)
        for (const ContribuicoesDaPessoa::Contribuicao &c : m_contribuicoes.Lista(m_pessoa))
            linhas.append(ContribuicoesDaPessoa::Linha(c));
    ControlesDoCadastro::Preenche(m_grade, linhas, -1);
}
