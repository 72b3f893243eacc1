#pragma once

#include <QImage>
#include <QString>

class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const QString &text) = 0;
    virtual QString Text() const = 0;
    // A picture, as a chart copied to be pasted elsewhere.
    virtual void SetImage(const QImage &image) = 0;
};

class SystemClipboard : public ClipboardService
{
public:
    void SetText(const QString &text) override;
    QString Text() const override;
    void SetImage(const QImage &image) override;
};

// The test double keeps the text in memory.
class MemoryClipboard : public ClipboardService
{
public:
    void SetText(const QString &text) override { m_text = text; }
    QString Text() const override { return m_text; }
    void SetImage(const QImage &image) override { m_image = image; }
    const QImage &Image() const { return m_image; }

private:
    QString m_text;
    QImage m_image;
};
