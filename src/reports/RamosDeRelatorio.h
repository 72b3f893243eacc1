#pragma once

#include <QHash>

#include <functional>

class TfrmRelatParamVertical;

// The dispatcher's branches, one per report kind: each family of reports
// registers the branches of its kinds at start-up. A branch hands the
// window's choices to its report, reads its rows and previews it through
// the window's empty-result check.
class RamosDeRelatorio
{
public:
    using Ramo = std::function<void(TfrmRelatParamVertical &form)>;

    // A second branch for one kind is a wiring fault (DuplicateRegistration).
    void Registra(quint8 tipo, Ramo ramo);
    // Null for a kind without a branch.
    const Ramo *DoTipo(quint8 tipo) const;

private:
    QHash<quint8, Ramo> m_ramos;
};
