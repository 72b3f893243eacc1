#include "mail/ComandosDeEdicao.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

ComandosDeEdicao::ComandosDeEdicao(QMenu &menu) : QObject(&menu)
{
    m_copiar = acao(menu, QStringLiteral("&Copiar"), "Ctrl+C", Comando::Copiar);
    m_recortar = acao(menu, QStringLiteral("Recor&tar"), "Ctrl+X", Comando::Recortar);
    m_colar = acao(menu, QStringLiteral("C&olar"), "Ctrl+V", Comando::Colar);
    m_selecionaTudo = acao(menu, QStringLiteral("&Seleciona Tudo"), "Ctrl+A", Comando::SelecionaTudo);
    m_desfazer = acao(menu, QStringLiteral("&Desfazer"), "Ctrl+Z", Comando::Desfazer);
    connect(&menu, &QMenu::aboutToShow, this, &ComandosDeEdicao::atualiza);
}

QAction *ComandosDeEdicao::acao(QMenu &menu, const QString &texto, const char *tecla, Comando comando)
{
    QAction *a = menu.addAction(texto);
    a->setShortcut(QKeySequence(QString::fromLatin1(tecla)));
    connect(a, &QAction::triggered, this, [comando] { executa(comando); });
    return a;
}

void ComandosDeEdicao::atualiza()
{
    QWidget *campo = QApplication::focusWidget();
    m_copiar->setEnabled(permite(Comando::Copiar, campo));
    m_recortar->setEnabled(permite(Comando::Recortar, campo));
    m_colar->setEnabled(permite(Comando::Colar, campo));
    m_selecionaTudo->setEnabled(permite(Comando::SelecionaTudo, campo));
    m_desfazer->setEnabled(permite(Comando::Desfazer, campo));
}

bool ComandosDeEdicao::permite(Comando comando, QWidget *campo)
{
    bool selecao = false;
    bool somenteLeitura = true;
    bool desfaz = false;
    if (auto *linha = qobject_cast<QLineEdit *>(campo)) {
        selecao = linha->hasSelectedText();
        somenteLeitura = linha->isReadOnly();
        desfaz = linha->isUndoAvailable();
    } else if (auto *texto = qobject_cast<QPlainTextEdit *>(campo)) {
        selecao = texto->textCursor().hasSelection();
        somenteLeitura = texto->isReadOnly();
        desfaz = texto->document()->isUndoAvailable();
    } else {
        return false;
    }
    switch (comando) {
    case Comando::Copiar:
        return selecao;
    case Comando::Recortar:
        return selecao && !somenteLeitura;
    case Comando::Colar:
        return !somenteLeitura;
    case Comando::SelecionaTudo:
        return true;
    case Comando::Desfazer:
        return desfaz && !somenteLeitura;
    }
    return false;
}

namespace {

// A line and a text box answer the same five commands.
template <typename Campo>
void aplica(Campo &campo, int comando)
{
    switch (comando) {
    case 0: campo.copy(); break;
    case 1: campo.cut(); break;
    case 2: campo.paste(); break;
    case 3: campo.selectAll(); break;
    default: campo.undo(); break;
    }
}

} // namespace

void ComandosDeEdicao::executa(Comando comando)
{
    QWidget *campo = QApplication::focusWidget();
    if (!permite(comando, campo))
        return;
    if (auto *linha = qobject_cast<QLineEdit *>(campo))
        aplica(*linha, int(comando));
    else
        aplica(*qobject_cast<QPlainTextEdit *>(campo), int(comando));
}
