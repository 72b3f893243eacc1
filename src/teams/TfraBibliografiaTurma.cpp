/*
 * Keeps the list of materials linked to one team. carrega reads the rows into m_lista, hands their
 * names to the base class and refills the box; mostraLinha and exclui then look up m_lista by row,
 * while grava takes the code behind the box's current entry. A link made or removed is announced
 * with alterada.
 */
#include "teams/TfraBibliografiaTurma.h"

#include "teams/AcaoSegura.h"

#include <QComboBox>
#include <QPushButton>

TfraBibliografiaTurma::TfraBibliografiaTurma(JetConnection &db, MessageService &messages,
                                             CadastrosDaTurma::Abre abreCadastro, QWidget *parent)
    : TfraListaDaTurma(messages, QStringLiteral("actBibliografiaTurma"), {QStringLiteral("Bibliografia")}, false, parent),
      m_abreCadastro(std::move(abreCadastro)), m_bib(db, messages)
{
    setObjectName(QStringLiteral("fraBibliografiaTurma"));
    m_material = caixa(QStringLiteral("dblcBibliografia"));
    QPushButton *inserir = botaoAoLado(QStringLiteral("btnInserirBibliografia"), QStringLiteral("Inserir"));
    // The lambda holds messages by reference, so the message service must outlive this widget.
    connect(inserir, &QPushButton::clicked, this, [this, &messages] {
        if (!m_abreCadastro)
            return;
        m_abreCadastro(CadastrosDaTurma::Cadastro::Bibliografias);
        AcaoSegura::Roda(messages, [this] { AtualizaMateriais(); });
    });
}

// The material being chosen stays chosen.
void TfraBibliografiaTurma::AtualizaMateriais()
{
    // The code is kept before clear() drops it, because positions can shift in the new list. A
    // material no longer offered makes findData give -1, which becomes entry 0; an empty box stays
    // at -1.
    const QVariant atual = m_material->currentData();
    m_material->clear();
    if (equipe() > 0)
        for (const auto &b : m_bib.Todas())
            m_material->addItem(b.nome, b.codigo);
    m_material->setCurrentIndex(std::max(0, m_material->findData(atual)));
}

void TfraBibliografiaTurma::carrega()
{
    m_lista = equipe() > 0 ? m_bib.Lista(equipe()) : QVector<BibliografiasDaTurma::Bibliografia>();
    QVector<QStringList> linhas;
    for (const auto &b : std::as_const(m_lista))
        linhas.append({b.nome});
    poeLinhas(linhas);
    AtualizaMateriais();
}

void TfraBibliografiaTurma::mostraLinha(int linha)
{
    m_material->setCurrentIndex(linha >= 0 && linha < m_lista.size() ? std::max(0, m_material->findData(m_lista.at(linha).codigo))
                                                                     : 0);
}

bool TfraBibliografiaTurma::grava()
{
    // Index -1 means an empty box; testing it first keeps a missing code from reaching Inclui as
    // 0.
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
