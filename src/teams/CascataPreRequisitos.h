#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// The prerequisite boxes of a class group ("Pré-Requisitos"): what else the
// record takes when one of them changes, and which number boxes are open.
// Unticking a box clears its number; unticking "Ser membro" also unticks
// "há mais de "; a class without the prerequisite team cannot ask for its
// descendant teams.
namespace CascataPreRequisitos {

// The fields the record takes when `campo` becomes `valor` (the change itself included).
QVariantMap Ao(const QString &campo, const QVariant &valor);
// Whether the box of `campo` is open, by the record's values.
bool Habilitado(const QString &campo, const std::function<QString(const QString &)> &texto);

} // namespace CascataPreRequisitos
