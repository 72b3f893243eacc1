#include "people/framAbaDaPessoa.h"

#include <QShowEvent>

void TfraAbaDaPessoa::SetPessoa(int codigo)
{
    if (m_estado != Navegando)
        return;
    m_pessoa = codigo;
    m_desatualizada = true;
    if (isVisible())
        recarrega(0);
}

void TfraAbaDaPessoa::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_desatualizada && m_estado == Navegando)
        recarrega(0);
}
