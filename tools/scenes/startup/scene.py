"""The start-up scene "StartUp": the intro's controller with its skeleton and clips, the mark that
the next menu comes after the intro, the skip button at the bottom right, the back key's handler
and the interface's input."""

from scenes.documents import component, copy, obj, scene
from scenes.startup.back_button import canvas_components, rect

NAME = "StartUp"
SKELETON = "Skeletons/intro/skeleton_SkeletonData"
CLIPS = ("bg", "intro-pop", "intro-whoosh", "intro-chime")
SKY = "#FFF3DC"  # behind the intro, which is drawn in the middle of the world
SKIP_CANVAS_ORDER = 10


def startup_scene():
    skip_canvas = component("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=SKIP_CANVAS_ORDER)
    return scene([
        obj("Main Camera", tag="MainCamera", components=[component("Camera", orthographicSize=5, backgroundColor=SKY)]),
        obj("EventSystem", components=[component("EventSystem")]),
        copy("EscapeButtonClickHandler", "EscapeButtonClickHandler"),
        obj("Intro", components=[component(
            "QuilloryApp::IntroScene",
            audioFiles=list(CLIPS),
            orientation="Landscape",
            skeletonDataAsset=SKELETON,
            sceneToLoad="MainMenu",
            firstNotificationInterval="3.0.0.0",
            repeatNotificationInterval="4.0.0.0",
            skipButton="Canvas/SkipButton",
        )]),
        obj("FirstLaunch", components=[component("FirstLaunch")]),
        obj("Canvas", components=canvas_components(skip_canvas), children=[
            obj("SkipButton", components=[
                rect((1, 0), (-120, 120), (170, 170)),
                component("Image", sprite="intro-skip"),
                component("Button"),
            ]),
        ]),
    ])
