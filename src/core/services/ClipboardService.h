#pragma once

#include <QString>

class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const QString &text) = 0;
    virtual QString Text() const = 0;
};

class SystemClipboard : public ClipboardService
{
public:
    void SetText(const QString &text) override;
    QString Text() const override;
};

// The test double keeps the text in memory.
class MemoryClipboard : public ClipboardService
{
public:
    void SetText(const QString &text) override { m_text = text; }
    QString Text() const override { return m_text; }

private:
    QString m_text;
};
