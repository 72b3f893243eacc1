#pragma once

#include <QHBoxLayout>

#include <functional>

class QPushButton;

// A row of a dialog's buttons, each running its handler when clicked.
class LinhaDeBotoes : public QHBoxLayout
{
public:
    explicit LinhaDeBotoes(QWidget *dialog) : m_dialog(dialog) {}

    QPushButton *Adiciona(const QString &text, const std::function<void()> &handler);

private:
    QWidget *m_dialog;
};
