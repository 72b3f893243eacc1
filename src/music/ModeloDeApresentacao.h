#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The design template of the lyrics slides (a .pptx presentation): the parts
// that give the slides their look (slide masters and layouts, themes and
// the pictures they use), their content types and the slide size. The
// template's own slides are left out.
class ModeloDeApresentacao
{
public:
    // Reads the template; Valido() is false (and Erro() says why) when the
    // file is missing, is not a .pptx package or has no first slide master and layout.
    explicit ModeloDeApresentacao(const QString &caminho);

    bool Valido() const { return m_erro.isEmpty(); }
    const QString &Erro() const { return m_erro; }
    // The parts to copy, by their name in the package ("ppt/theme/theme1.xml").
    const QList<QPair<QString, QByteArray>> &Partes() const { return m_partes; }
    // The content types of those parts: extensions (png ...) and part names ("/ppt/...").
    const QList<QPair<QString, QString>> &Extensoes() const { return m_extensoes; }
    const QList<QPair<QString, QString>> &TiposDasPartes() const { return m_tipos; }
    qint64 Largura() const { return m_largura; }
    qint64 Altura() const { return m_altura; }

    // Whether a package part gives the slides their look.
    static bool ParteDeDesenho(const QString &nome);

private:
    void leTipos(const QByteArray &xml);
    void leTamanho(const QByteArray &xml);

    QString m_erro;
    QList<QPair<QString, QByteArray>> m_partes;
    QList<QPair<QString, QString>> m_extensoes;
    QList<QPair<QString, QString>> m_tipos;
    qint64 m_largura = 0;
    qint64 m_altura = 0;
};
