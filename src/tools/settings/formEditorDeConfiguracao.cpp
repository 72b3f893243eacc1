/*
 * Builds the common frame of a settings editor: a tab widget of scrollable pages above the OK,
 * Cancela and Help buttons. A derived editor adds its pages with novaPagina and implements
 * Confirma; OK calls it and closes the dialog when it returns true. Failed checks go through
 * falha, which leads the user to the field, and changing the page moves the focus to its first
 * usable field.
 */
#include "tools/settings/formEditorDeConfiguracao.h"

#include "core/frames/U_OV_Arquivos.h"
#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

// The two services are kept by reference and must outlive the dialog; the folder is copied.
TfrmEditorDeConfiguracao::TfrmEditorDeConfiguracao(const QString &titulo, const ProgramFolder &pasta,
                                                   MessageService &mensagens, ProcessService &processos,
                                                   QWidget *parent)
    : QDialog(parent), m_mensagens(mensagens), m_processos(processos), m_pasta(pasta),
      m_paginas(new QTabWidget(this))
{
    setWindowTitle(titulo);
    resize(760, 600);
    m_paginas->setObjectName(QStringLiteral("pgcPaginas"));
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton *cancela = botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    QPushButton *ajuda = botoes->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    ajuda->setObjectName(QStringLiteral("btnHelp"));
    connect(ok, &QPushButton::clicked, this, &TfrmEditorDeConfiguracao::confirma);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(ajuda, &QPushButton::clicked, this, &TfrmEditorDeConfiguracao::abreAjuda);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TfrmEditorDeConfiguracao::abreAjuda);
    // Connected before there are pages, so adding the first one already calls the slot, while that
    // page is still empty.
    connect(m_paginas, &QTabWidget::currentChanged, this, &TfrmEditorDeConfiguracao::focaPrimeiroCampo);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_paginas);
    layout->addWidget(botoes);
}

int TfrmEditorDeConfiguracao::indiceDe(QWidget *pagina) const
{
    for (int i = 0; i < m_paginas->count(); ++i) {
        // The tabs hold scroll areas, while callers know the inner widget novaPagina returned, so
        // both are compared.
        auto *area = qobject_cast<QScrollArea *>(m_paginas->widget(i));
        if (m_paginas->widget(i) == pagina || (area && area->widget() == pagina))
            return i;
    }
    return -1;
}

void TfrmEditorDeConfiguracao::MostraPagina(QWidget *pagina)
{
    m_paginas->setCurrentIndex(indiceDe(pagina));
}

void TfrmEditorDeConfiguracao::TituloDaPagina(QWidget *pagina, const QString &titulo)
{
    const int indice = indiceDe(pagina);
    m_paginas->setTabText(indice, comAtalho(titulo, indice));
}

// Alt and a letter of its caption shows a page: the first letter that no
// other page uses yet.
QString TfrmEditorDeConfiguracao::comAtalho(const QString &titulo, int indice) const
{
    QString usadas;
    for (int i = 0; i < m_paginas->count(); ++i) {
        const QString texto = m_paginas->tabText(i);
        const qsizetype marca = texto.indexOf(QLatin1Char('&'));
        // The page being renamed is left out, so its own old letter is free again; a new page
        // passes -1 and leaves none out.
        if (i != indice && marca >= 0 && marca + 1 < texto.size())
            usadas += texto.at(marca + 1).toLower();
    }
    // With "p" and "v" taken, "Vínculos" becomes "V&ínculos"; a title whose letters are all taken
    // stays without a shortcut.
    for (qsizetype i = 0; i < titulo.size(); ++i)
        if (titulo.at(i).isLetter() && !usadas.contains(titulo.at(i).toLower()))
            return titulo.left(i) + QLatin1Char('&') + titulo.mid(i);
    return titulo;
}

QWidget *TfrmEditorDeConfiguracao::novaPagina(const QString &titulo)
{
    auto *area = new QScrollArea(m_paginas);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto *pagina = new QWidget(area);
    // Helpers of the derived editors cast this layout to QVBoxLayout, so its type must stay.
    new QVBoxLayout(pagina);
    area->setWidget(pagina);
    m_paginas->addTab(area, comAtalho(titulo, -1));
    return pagina;
}

void TfrmEditorDeConfiguracao::falha(QWidget *pagina, QWidget *campo, const QString &mensagem)
{
    // The order counts: changing the page focuses its first field, so the failing field is focused
    // last to win.
    m_mensagens.ShowMessage(mensagem);
    MostraPagina(pagina);
    if (campo)
        campo->setFocus();
}

// A page shown takes the typing in its first field.
void TfrmEditorDeConfiguracao::focaPrimeiroCampo(int indice)
{
    QWidget *pagina = m_paginas->widget(indice);
    if (!pagina)
        return;
    // Follows the tab order and stops on leaving the page; isVisibleTo judges a field against its
    // page, so it works before the window is shown and skips hidden rows.
    for (QWidget *w = pagina->nextInFocusChain(); w != pagina && pagina->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(pagina)) {
            w->setFocus();
            return;
        }
    }
}

void TfrmEditorDeConfiguracao::confirma()
{
    if (Confirma())
        accept();
}

void TfrmEditorDeConfiguracao::abreAjuda()
{
    const HourglassCursor ampulheta;
    QString erro;
    if (!U_OV_Arquivos::ExecFile(m_processos, m_pasta.filePath(PaginaDeAjuda()), erro))
        m_mensagens.ShowMessage(erro);
}

// The false travels through grava and Confirma to confirma, which then leaves the window open. The
// call sits here because the header just forward-declares MessageService.
bool TfrmEditorDeConfiguracao::mostraErroDeGravacao(const QString &mensagem)
{
    m_mensagens.ShowMessage(mensagem);
    return false;
}
