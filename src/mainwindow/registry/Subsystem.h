#pragma once

#include <QObject>

struct RegistrationPoints;

// A subsystem as the main window knows it: it registers its trees, pages,
// menus, home lists and hooks through the registration points and keeps
// what it creates. The program body creates each subsystem before the main
// window and frees it after, and the window installs them in order.
class Subsystem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Registra(RegistrationPoints &pontos) = 0;
};
