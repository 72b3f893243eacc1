#pragma once

#include <QHash>
#include <QIcon>
#include <QSize>

// The small pictures of the trees and lists, by index: the pictures of the
// system's own node kinds, those a subsystem adds for a fixed index, and the
// icons of files, appended as they are met. Beside a node's picture its state
// marker is drawn: 1 marks the record being inserted or changed.
class IconRegistry
{
public:
    static constexpr int kMarcaEmEdicao = 1;
    static constexpr QSize kTamanho{16, 16};
    // A node's picture with room for its state marker at the left.
    static constexpr QSize kTamanhoComEstado{34, 16};

    IconRegistry();

    // The picture of an index; a null icon for -1 and for an index nobody drew.
    QIcon Icone(int index) const;
    bool Contem(int index) const { return m_icones.contains(index); }
    // A subsystem's picture for a fixed index; an index that already has one
    // is refused (std::logic_error), never replaced.
    void Registra(int index, const QIcon &icone);
    // Appends a picture (a file's icon) and returns its new index.
    int Adiciona(const QIcon &icone);
    // The picture of a node: its image with its state marker (-1: none) on the left.
    QIcon IconeComEstado(int index, int estado) const;
    // The state marker itself.
    static QIcon Estado(int estado);

private:
    mutable QHash<int, QIcon> m_icones;
    int m_proximo = 0;
    mutable QHash<qint64, QIcon> m_comEstado;
};
