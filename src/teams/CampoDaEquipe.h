#pragma once

#include "core/frames/DataFieldLink.h"

#include <functional>

class TdmEquipes;

// One column of the team record, as the page's formatted-text frames see it.
// The page tells the frame when the record shown or its state changed.
class CampoDaEquipe : public DataFieldLink
{
    Q_OBJECT

public:
    // aberto: whether a team is shown (nothing is while a new one is about to be made).
    CampoDaEquipe(TdmEquipes &dm, const QString &campo, std::function<bool()> aberto, QObject *parent = nullptr);

    bool IsOpen() const override { return m_aberto(); }
    bool IsEditing() const override;
    QVariant Value() const override;
    void SetValue(const QVariant &value) override;

private:
    TdmEquipes &m_dm;
    QString m_campo;
    std::function<bool()> m_aberto;
};
