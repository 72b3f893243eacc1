#pragma once

#include "core/db/JetRecordset.h"

#include <QObject>

class JetConnection;

// Two read-only lookup lists used by the people, team and report screens: the
// age bands (with their whole description) and the events with their types.
class TdmLookUpQUORVELLE : public QObject
{
    Q_OBJECT

public:
    // Opens the age bands at once.
    explicit TdmLookUpQUORVELLE(JetConnection &db, QObject *parent = nullptr);

    void AbreFaixasEtarias();
    void AbreEventos();
    const JetRecordset &cdsLkpFaixasEtarias() const { return m_faixas; }
    const JetRecordset &cdsLkpEventos() const { return m_eventos; }

private:
    JetConnection &m_db;
    JetRecordset m_faixas;
    JetRecordset m_eventos;
};
