#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The style categories the song page's style list shows: all of them, or
// those whose letters the style filter left checked.
class FiltroDeEstilos
{
public:
    // The six categories: letter and caption, in the filter's order.
    static const QVector<QPair<QChar, QString>> &Categorias();

    // The boxes checked, one per category; all checked switches the filter off.
    void Define(const QVector<bool> &marcadas);
    bool Ativo() const { return m_ativo; }
    // FiltroCategoriaEstilo: the letters shown while the filter is on.
    const QString &Letras() const { return m_letras; }
    // The names of the styles (name, category letter) the list shows, in their order.
    QStringList Aplica(const QVector<QPair<QString, QString>> &estilos) const;

private:
    bool m_ativo = false;
    QString m_letras;
};
