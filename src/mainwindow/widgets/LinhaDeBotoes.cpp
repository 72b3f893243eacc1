/*
 * Makes each button a child of the dialog, whose life also bounds the click connection.
 */
#include "mainwindow/widgets/LinhaDeBotoes.h"

#include <QPushButton>

QPushButton *LinhaDeBotoes::Adiciona(const QString &text, const std::function<void()> &handler)
{
    auto *button = new QPushButton(text, m_dialog);
    connect(button, &QPushButton::clicked, m_dialog, handler);
    addWidget(button);
    return button;
}
