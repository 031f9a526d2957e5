#pragma once
// The plots of the design analysis as plot descriptions (report/plot.h):
// the design against its supply voltage, the tornado of the sensitivity
// and the ideal inductor current over two periods, each with its words.

#include <array>
#include <memory>

#include "analysis/design_analysis.h"
#include "report/plot.h"

inline constexpr std::array<TPlotId, 4> kSupplyPlots{TPlotId::SwitchingFrequency, TPlotId::DutyCycle,
                                                     TPlotId::Efficiency, TPlotId::LedCurrent};
inline constexpr std::array<TPlotId, 3> kTornadoPlots{TPlotId::TornadoLedCurrent, TPlotId::TornadoFrequency,
                                                      TPlotId::TornadoEfficiency};

// The plot's title, also its accessible name: "Switching frequency f_sw against V_in".
std::string PlotTitle(TPlotId plot);

std::shared_ptr<const TPlot> AnalysisPlot(TPlotId plot, const TDesignAnalysis& run, const TNumberFormat& format);
