/*
 * Lays out a text viewer on top of VisualizadorDeTexto, which supplies the text box and does the
 * selecting and copying; the constructor adds the buttons, their layout and the permanent scroll
 * bar.
 */
#include "core/frames/formMostraTexto.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmMostraTexto::TfrmMostraTexto(ClipboardService *clipboard, QWidget *parent)
    : VisualizadorDeTexto(clipboard, parent)
{
    setObjectName(QStringLiteral("frmMostraTexto"));
    Memo()->setObjectName(QStringLiteral("mmTexto"));
    // The bar stays visible for short texts too, so the text width does not change with the
    // length.
    Memo()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPushButton *sair = botao(QStringLiteral("btnSair"), QStringLiteral("Sair"));
    QPushButton *seleciona = botao(QStringLiteral("btnSelecionaTudo"), QStringLiteral("Seleciona todo o texto"));
    QPushButton *copia = botao(QStringLiteral("btnCopia"),
                               QStringLiteral("Copia o texto selecionado para a área de transferência"));
    // Leaving gives the result Accepted, as there is nothing to cancel.
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    connect(seleciona, &QPushButton::clicked, this, &TfrmMostraTexto::SelecionaTudo);
    connect(copia, &QPushButton::clicked, this, &TfrmMostraTexto::CopiaSelecao);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(seleciona);
    buttons->addWidget(copia);
    buttons->addStretch();
    buttons->addWidget(sair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo());
    layout->addLayout(buttons);
    resize(560, 440);
}
