#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The editing commands of a window's menu: copy, cut, paste, select all and
// undo act on the edit field that has the focus (a line or a text box);
// copy and cut need a selection, and a read-only field is never changed.
class ComandosDeEdicao : public QObject
{
    Q_OBJECT

public:
    // The commands, with their keys, at the end of the menu.
    explicit ComandosDeEdicao(QMenu &menu);

    QAction *Copiar() const { return m_copiar; }
    QAction *Recortar() const { return m_recortar; }
    QAction *Colar() const { return m_colar; }
    QAction *SelecionaTudo() const { return m_selecionaTudo; }
    QAction *Desfazer() const { return m_desfazer; }

private:
    enum class Comando { Copiar, Recortar, Colar, SelecionaTudo, Desfazer };

    QAction *acao(QMenu &menu, const QString &texto, const char *tecla, Comando comando);
    // Which commands the focused field allows now.
    void atualiza();
    static void executa(Comando comando);
    static bool permite(Comando comando, QWidget *campo);

    QAction *m_copiar = nullptr;
    QAction *m_recortar = nullptr;
    QAction *m_colar = nullptr;
    QAction *m_selecionaTudo = nullptr;
    QAction *m_desfazer = nullptr;
};
