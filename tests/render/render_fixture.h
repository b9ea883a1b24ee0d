// The main window as loaded, with every call on its image's canvas recorded: what the renderer draws on.
#pragma once

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "tests/render/canvas_recorder.h"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(Form1);
    Canvas = Form1->Image1->Canvas();
    Canvas->SetObserver(&Recorder);
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
  }

  static TVertex At(float x, float y, float z = 0) { return {x, y, z, 1}; }

  TCanvas* Canvas = nullptr;
  TCanvasRecorder Recorder;
};
