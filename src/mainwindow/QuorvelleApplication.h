#pragma once

#include "core/frames/DigitacaoDeDatas.h"

#include <QApplication>
#include <QTranslator>

#include <functional>

// The application object: every exception that escapes an event handler ends
// here and goes to the installed handler (the main window's), so the program
// tells the user and goes on instead of ending. Qt's own widgets (file
// dialogs, text-box menus) speak Brazilian Portuguese like the rest, and
// every date box takes a typed date.
class QuorvelleApplication : public QApplication
{
    Q_OBJECT

public:
    QuorvelleApplication(int &argc, char **argv);

    void SetTratadorDeExcecoes(std::function<void(const QString &message)> handler);
    bool notify(QObject *receiver, QEvent *event) override;

    // The text shown for an exception: the system's own message where it has one.
    static QString MensagemDe(const std::exception &error);

private:
    std::function<void(const QString &message)> m_handler;
    QTranslator m_traducaoQt;
    DigitacaoDeDatas m_digitacaoDeDatas;
};
