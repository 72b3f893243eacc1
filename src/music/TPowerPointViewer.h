#pragma once

#include <QString>
#include <QStringList>

// Lyrics slides for projection, written as a PowerPoint presentation
// (.pptx: Office Open XML in a ZIP archive) by the program itself: one
// slide for every group of lines, the text in the given font, size, colour
// and alignment and centred on the slide, and on the first slide a title box
// across the top with the first line.
class ModeloDeApresentacao;

class TPowerPointViewer
{
public:
    enum class Alinhamento { Esquerda = 0, Direita = 1, Centro = 2 };

    struct Fonte
    {
        QString nome;
        int tamanho = 36;  // points
        int cor = 0;       // as the settings keep it: 0x00BBGGRR
    };

    // The lines' groups of linhasPorSlide, the last one padded with empty lines
    // (each slide's text is trimmed, so the padding never shows).
    static QList<QStringList> Slides(const QStringList &linhas, int linhasPorSlide);

    // Writes the presentation of the lyrics file's lines in the design of the
    // template (a .pptx; empty: a plain design); false with Erro() saying why.
    // A template that cannot be used (an old .ppt, a missing file) gives the
    // plain design, and Aviso() says so.
    bool CreateSlides(const Fonte &fonte, Alinhamento alinhamento, const QString &modelo, const QString &saida,
                      const QString &arquivoLetra, int linhasPorSlide);
    // The same from lines already read, in the template's masters, layouts,
    // themes, pictures and slide size when one is given.
    bool GravaApresentacao(const Fonte &fonte, Alinhamento alinhamento, const QString &saida, const QStringList &linhas,
                           int linhasPorSlide, const ModeloDeApresentacao *modelo = nullptr);
    const QString &Erro() const { return m_erro; }
    const QString &Aviso() const { return m_aviso; }

private:
    QString m_erro;
    QString m_aviso;
};
