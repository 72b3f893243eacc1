#pragma once

#include <QProxyStyle>

// The tabs of the person page, so that every one of them is in sight in the
// window's smallest size (1024 × 768): narrower spaces beside each caption,
// and, for tabs along the side, captions written level (read as they are
// everywhere else) instead of turned on their side.
class EstiloDeAbas : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kEspacoAoLado = 8;  // pixels beside a caption, both sides together

    explicit EstiloDeAbas(QObject *parent = nullptr);

    QSize sizeFromContents(ContentsType tipo, const QStyleOption *opcao, const QSize &tamanho,
                           const QWidget *widget) const override;
    void drawControl(ControlElement elemento, const QStyleOption *opcao, QPainter *pintor,
                     const QWidget *widget) const override;
    int pixelMetric(PixelMetric metrica, const QStyleOption *opcao = nullptr,
                    const QWidget *widget = nullptr) const override;
};
