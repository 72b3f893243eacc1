#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>
#include <QTime>

// An event type; built as a basic node, then given its defaults.
class TTipoEvento : public TBasicNode
{
public:
    using TBasicNode::TBasicNode;

    const QString &DuracaoPadrao() const { return m_DuracaoPadrao; }
    const QTime &HorPadrao() const { return m_HorPadrao; }
    void SetDuracaoPadrao(const QString &value) { m_DuracaoPadrao = value; }
    void SetHorPadrao(const QTime &value) { m_HorPadrao = value; }

private:
    QString m_DuracaoPadrao;  // default duration, "hhh:mm"
    QTime m_HorPadrao;  // default start time
};
