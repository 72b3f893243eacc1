/*
 * Assigns a history type to each case of a team type, keeping a working copy of the team types in
 * m_tipos. Choosing a row first saves the row being left, then shows the new one, so m_linha must
 * name the row whose values are in the boxes. m_alterado records whether the user touched a box,
 * and without it nothing is written.
 */
#include "people/formConfiguraHistorico.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmConfiguraHistorico::TfrmConfiguraHistorico(ConfiguracaoHistorico &configuracao, const QString &titulo, QWidget *parent)
    : QDialog(parent), m_configuracao(configuracao), m_tipos(configuracao.TiposEquipe())
{
    setWindowTitle(titulo + QStringLiteral(" - Configuração do Histórico Automático"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tipo de equipe"), this));
    m_equipes = new QListWidget(this);
    m_equipes->setObjectName(QStringLiteral("lstTiposEquipe"));
    for (const ConfiguracaoHistorico::TipoEquipe &t : m_tipos)
        m_equipes->addItem(t.nome);
    layout->addWidget(m_equipes);

    const QVector<ConfiguracaoHistorico::TipoHistorico> historicos = configuracao.TiposHistorico();
    auto *form = new QFormLayout;
    for (int c = 0; c < ConfiguracaoHistorico::kNumCasos; ++c) {
        QComboBox *combo = new QComboBox(this);
        combo->addItem(QString(), 0);  // no history item for this case
        for (const ConfiguracaoHistorico::TipoHistorico &h : historicos)
            combo->addItem(h.nome, h.codigo);
        // activated fires on the user's choice only, so the setCurrentIndex calls in mostra don't
        // mark the row as changed.
        connect(combo, &QComboBox::activated, this, [this] { m_alterado = true; });
        form->addRow(QString::fromUtf8(ConfiguracaoHistorico::Casos()[c].second), combo);
        m_casos[c] = combo;
    }
    layout->addLayout(form);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    layout->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TfrmConfiguraHistorico::Ok);
    // The order matters: salvaPendente reads m_linha and the boxes, and mostra overwrites both.
    connect(m_equipes, &QListWidget::currentRowChanged, this, [this](int linha) {
        salvaPendente();
        mostra(linha);
    });
    // Done after the connection above, so that selecting the first row also fills the boxes.
    m_equipes->setCurrentRow(m_tipos.isEmpty() ? -1 : 0);
}

void TfrmConfiguraHistorico::Ok()
{
    salvaPendente();
    accept();
}

void TfrmConfiguraHistorico::mostra(int linha)
{
    m_linha = linha;
    m_alterado = false;
    const bool valida = linha >= 0 && linha < m_tipos.size();
    for (int c = 0; c < ConfiguracaoHistorico::kNumCasos; ++c) {
        // A stored code that is no longer among the entries gives -1, which the next line turns
        // into 0, the empty entry.
        const int indice = valida ? m_casos[c]->findData(m_tipos[linha].historico[c]) : 0;
        m_casos[c]->setCurrentIndex(indice < 0 ? 0 : indice);
        m_casos[c]->setEnabled(valida);
    }
}

void TfrmConfiguraHistorico::salvaPendente()
{
    if (!m_alterado || m_linha < 0 || m_linha >= m_tipos.size())
        return;
    // The changes go into a copy, and m_tipos takes it only once Salva succeeds, so the list keeps
    // showing what was stored.
    ConfiguracaoHistorico::TipoEquipe tipo = m_tipos[m_linha];
    for (int c = 0; c < ConfiguracaoHistorico::kNumCasos; ++c)
        tipo.historico[c] = m_casos[c]->currentData().toInt();
    if (m_configuracao.Salva(tipo))
        m_tipos[m_linha] = tipo;
    m_alterado = false;
}
