// Tests of the scene's widgets: the buffered scene box, the dial display and
// the gauge bar, driven with real mouse events on offscreen widgets.
#pragma once

#include <QObject>

class TestSceneWidgets : public QObject {
    Q_OBJECT
private slots:
    void sceneBoxShowsACopyOfTheBuffer();
    void sceneBoxReportsResize();
    void dialImageBlendsFaceAndLayer();
    void dialImageTakesALayerOfAnotherDepth();

    void gaugeBarSetPosition_data();
    void gaugeBarSetPosition();
    void gaugeBarTellsOfPressBeforeMoving();
    void gaugeBarPressKeepsFocusElsewhere();
    void gaugeBarDragsItsHandle();
    void gaugeBarArrowsStep_data();
    void gaugeBarArrowsStep();
    void gaugeBarStopsRepeatingWhenHidden();
    void gaugeBarIgnoresOtherButtonsButTellsOfThem();
    void gaugeBarPagingStopsAtThePointer();
};
