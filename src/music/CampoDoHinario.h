#pragma once

#include "core/frames/DataFieldLink.h"

class AcoesRepertorio;

// One front-matter text of the hymnal the page shows, as its formatted-text
// frame sees it: writable while the hymnal is inserted or changed.
class CampoDoHinario : public DataFieldLink
{
    Q_OBJECT

public:
    CampoDoHinario(AcoesRepertorio &acoes, const QString &coluna, QObject *parent = nullptr);

    bool IsOpen() const override;
    bool IsEditing() const override;
    QVariant Value() const override;
    void SetValue(const QVariant &value) override;

private:
    AcoesRepertorio &m_acoes;
    QString m_coluna;
};
