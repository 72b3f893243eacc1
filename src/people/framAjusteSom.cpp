/*
 * Keeps two text boxes and the sound fields of a dataset in step. Dataset signals run Carrega,
 * which copies the fields into the boxes, and typing sends the text back through m_dados;
 * m_carregando stops the first path from setting off the second.
 */
#include "people/framAjusteSom.h"

#include "core/db/JetDataset.h"
#include "people/AjusteDeSom.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfraAjusteSom::TfraAjusteSom(AjusteDeSom &ajuste, QWidget *parent)
    : QWidget(parent), m_dados(ajuste), m_ajuste(new QPlainTextEdit(this)), m_configuracao(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("fraAjusteSom"));
    m_ajuste->setObjectName(QStringLiteral("dbmmAjusteSomNoPA"));
    m_configuracao->setObjectName(QStringLiteral("dbmmConfiguracaoSom"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ajuste de som na mesa (P.A.)"), this));
    layout->addWidget(m_ajuste, 1);
    layout->addWidget(new QLabel(QStringLiteral("Configuração de som de palco"), this));
    layout->addWidget(m_configuracao, 1);

    JetDataset &ds = m_dados.cdsFuncoesXParticipantes();
    connect(&ds, &JetDataset::stateChanged, this, &TfraAjusteSom::Carrega);
    connect(&ds, &JetDataset::rowsChanged, this, &TfraAjusteSom::Carrega);
    connect(m_ajuste, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_carregando)
            m_dados.SetAjuste(m_ajuste->toPlainText());
    });
    connect(m_configuracao, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_carregando)
            m_dados.SetConfiguracao(m_configuracao->toPlainText());
    });
    Carrega();
}

void TfraAjusteSom::Carrega()
{
    // setPlainText emits textChanged, which without this flag would write the loaded text back as
    // if the user had typed it.
    m_carregando = true;
    const bool editando = m_dados.Editando();
    for (auto [memo, texto] : {std::pair{m_ajuste, m_dados.Ajuste()}, std::pair{m_configuracao, m_dados.Configuracao()}}) {
        // Replacing the text moves the caret to the start and clears the undo history, so equal
        // text is left alone, as when a signal arrives during typing.
        if (memo->toPlainText() != texto)
            memo->setPlainText(texto);
        memo->setReadOnly(!editando);
    }
    m_carregando = false;
}

void TfraAjusteSom::MostraEdicao()
{
    Carrega();
    m_ajuste->setFocus();
}
