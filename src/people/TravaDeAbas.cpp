/*
 * Remembers the last accepted tab and goes back to it when another is chosen while that one is
 * being edited.
 */
#include "people/TravaDeAbas.h"

#include "core/services/MessageService.h"

#include <QSignalBlocker>
#include <QTabWidget>

const QString TravaDeAbas::kMensagem =
    QStringLiteral("Você só poderá sair desta guia após salvar ou cancelar a inclusão/alteração do registro corrente!");

TravaDeAbas::TravaDeAbas(QTabWidget &abas, std::function<bool(const QWidget *)> emEdicao, MessageService &mensagens)
    : QObject(&abas), m_abas(abas), m_emEdicao(std::move(emEdicao)), m_mensagens(mensagens), m_atual(abas.currentWidget())
{
    connect(&abas, &QTabWidget::currentChanged, this, &TravaDeAbas::aoMudar);
}

void TravaDeAbas::aoMudar(int indice)
{
    QWidget *nova = m_abas.widget(indice);
    // A tab already destroyed (null QPointer) or removed (indexOf gives -1) cannot hold the user.
    if (m_atual && nova != m_atual && m_abas.indexOf(m_atual) >= 0 && m_emEdicao(m_atual)) {
        {
            // Keeps the switch back from emitting currentChanged again.
            const QSignalBlocker bloqueio(m_abas);
            m_abas.setCurrentWidget(m_atual);
        }
        m_mensagens.ShowMessage(kMensagem);
        return;
    }
    m_atual = nova;
}
