/*
 * Builds a small read-only viewer around the text box of VisualizadorDeTexto, with buttons that
 * select all, copy the selection and close; SetLinhas supplies the text.
 */
#include "core/frames/formMostraMemo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmMostraMemo::TfrmMostraMemo(ClipboardService *clipboard, QWidget *parent)
    : VisualizadorDeTexto(clipboard, parent)
{
    setObjectName(QStringLiteral("frmMostraMemo"));
    setWindowTitle(QStringLiteral("Conteúdo do campo memo"));
    Memo()->setObjectName(QStringLiteral("rchedtMemo"));

    QPushButton *fecha = botao(QStringLiteral("btnFecha"), QStringLiteral("Fecha esta tela"));
    QPushButton *seleciona = botao(QStringLiteral("btnSelecionaTudo"), QStringLiteral("Seleciona todo o texto"));
    QPushButton *copia = botao(QStringLiteral("btnCopia"), QStringLiteral("Copia o texto selecionado"));
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    connect(seleciona, &QPushButton::clicked, this, &TfrmMostraMemo::SelecionaTudo);
    connect(copia, &QPushButton::clicked, this, &TfrmMostraMemo::CopiaSelecao);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(seleciona);
    buttons->addWidget(copia);
    buttons->addStretch();
    buttons->addWidget(fecha);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo());
    layout->addLayout(buttons);
    resize(520, 420);
    // An explicit position keeps QDialog from centring the window over its parent on the first
    // show.
    move(0, 0);
}

void TfrmMostraMemo::SetLinhas(const QStringList &lines)
{
    // Lines are joined without a trailing break: "a" and "b" become two lines, and an empty list
    // shows an empty text.
    mostraTexto(lines.join(QLatin1Char('\n')));
}
