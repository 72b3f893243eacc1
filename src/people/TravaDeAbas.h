#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class MessageService;
class QTabWidget;
class QWidget;

// Keeps the person page on a tab while a row of it (a history item, a
// movement, a number) is being inserted or changed: choosing another tab
// brings the user back and tells him to save or cancel first.
class TravaDeAbas : public QObject
{
    Q_OBJECT

public:
    static const QString kMensagem;

    // emEdicao: whether the row of that tab is being edited.
    TravaDeAbas(QTabWidget &abas, std::function<bool(const QWidget *aba)> emEdicao, MessageService &mensagens);

private:
    void aoMudar(int indice);

    QTabWidget &m_abas;
    std::function<bool(const QWidget *)> m_emEdicao;
    MessageService &m_mensagens;
    QPointer<QWidget> m_atual;
};
