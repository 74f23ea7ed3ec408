#pragma once
// The numbers the chart procedures pass to the chart space. They keep the
// values of the chart component the procedures were first written against,
// so a chart procedure reads the same as its description.

// Chart types.
enum : int {
    chChartTypeColumnStacked = 1,
    chChartTypeLineMarkers = 7,
    chChartTypePie = 18,
};

// Dimensions of SetData.
enum : int {
    chDimSeriesNames = 0,
    chDimCategories = 1,
    chDimValues = 2,
};

// The only data source: arrays handed over by value.
enum : int { chDataLiteral = -1 };

// Axis positions.
enum : int {
    chAxisPositionLeft = -3,
    chAxisPositionBottom = -2,
};

// Data-label positions.
enum : int {
    chLabelPositionAutomatic = 0,
    chLabelPositionCenter = 1,
    chLabelPositionOutsideEnd = 4,
};
