#pragma once

#include <QList>
#include <QObject>

class TdmParticipantes;
class TfraParticipante;

// The keys of the person page that its boxes do not give by themselves:
// Delete in a state box empties the person's state while the record is being
// edited and does nothing while browsing. (Enter in an open list already
// chooses the highlighted item, and the address takes no typing while
// browsing, since the page's boxes are read-only then.)
class TeclasParticipante : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the page.
    TeclasParticipante(TfraParticipante &pagina, TdmParticipantes &dm);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void limpaEstado();

    TdmParticipantes &m_dm;
    QList<QWidget *> m_estado;
};
