#pragma once

#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QString>

// The status bar tells what runs until the action ends, whichever way it ends.
class TextoDeStatus
{
public:
    TextoDeStatus(RecordStateProtocol &estado, const QString &texto) : m_estado(estado) { m_estado.SetStatusText(texto); }
    ~TextoDeStatus() { m_estado.SetStatusText(QString()); }
    TextoDeStatus(const TextoDeStatus &) = delete;
    TextoDeStatus &operator=(const TextoDeStatus &) = delete;

private:
    RecordStateProtocol &m_estado;
};
