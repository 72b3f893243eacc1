#pragma once

#include "mainwindow/registry/Subsystem.h"

#include <QString>

#include <functional>
#include <memory>

class ClipboardService;
class QDialog;
class QMenu;
class TfrmCrescMembresia;
class TMainSettings;
class TSessao;

// The statistics charts in the main window: the items of "Gráficos", each
// opening a chart window on its kind after the permission check, and the
// options of the growth chart, kept for the whole run.
class GraficosSubsystem : public Subsystem
{
    Q_OBJECT

public:
    // How a help page under the program folder is opened, and where copied charts go.
    GraficosSubsystem(std::function<void(const QString &pagina)> abreAjuda, ClipboardService &clipboard);
    ~GraficosSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;
    void Prepara(TSessao &sessao, const TMainSettings &settings);
    // The chart items in their submenus of the main window's "Gráficos".
    void ColocaMenus(QMenu &graficos);
    // One modal chart window on the kind, with the title of its item.
    void ChamaGrafico(quint8 tipo, const QString &titulo);
    // How the windows are shown modally (tests answer them in place).
    void SetExecutor(std::function<int(QDialog &)> executor) { m_executor = std::move(executor); }

private:
    std::function<void(const QString &)> m_abreAjuda;
    ClipboardService &m_clipboard;
    std::function<int(QDialog &)> m_executor;
    TSessao *m_sessao = nullptr;
    const TMainSettings *m_settings = nullptr;
    std::unique_ptr<TfrmCrescMembresia> m_crescimento;
};
